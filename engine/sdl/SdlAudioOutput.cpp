#include "engine/sdl/SdlAudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/sdl/AlsaQuiet.hpp"
#include "engine/sdl/WavBytes.hpp"

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap to sound at once

bool OpenDevice() {
  SilenceAlsaErrors();  // the one line below says that sound is off
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() : open_(OpenDevice()) {
  if (!open_) {
    Log::Warning("No audio device: sound is off");
    return;
  }
  Mix_AllocateChannels(kChannels);
  chunks_.reserve(32);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  // Silence first: closing waits while SDL's audio thread plays out its last two
  // buffers (about 46 ms), and they should hold nothing.
  Mix_HaltChannel(-1);
  for (const auto& [id, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Preload(const std::vector<AudioClip>& clips) {
  for (const AudioClip& clip : clips) ChunkOf(clip);
}

Mix_Chunk* SdlAudioOutput::ChunkOf(const AudioClip& clip) {
  if (!open_) return nullptr;
  const auto found = chunks_.find(clip.id());
  if (found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = nullptr;
  if (clip.frameCount() > 0) {
    const std::vector<std::uint8_t> wav = WavBytesOf(clip);
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) Log::Error("Cannot load the sound '" + clip.name() + "': " + Mix_GetError());
  }
  chunks_.emplace(clip.id(), chunk);
  return chunk;
}

int SdlAudioOutput::FreeChannel() {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  // Every channel is busy: the oldest sound has had its moment.
  const auto oldest = std::min_element(startedAt_.begin(), startedAt_.end());
  const int channel = static_cast<int>(oldest - startedAt_.begin());
  Mix_HaltChannel(channel);
  return channel;
}

void SdlAudioOutput::Play(VoiceId voice, const AudioClip& clip, float volume) {
  Mix_Chunk* chunk = ChunkOf(clip);
  if (chunk == nullptr) return;
  const int channel = FreeChannel();
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) return;
  voiceOnChannel_[static_cast<std::size_t>(channel)] = voice;
  startedAt_[static_cast<std::size_t>(channel)] = ++starts_;
}

void SdlAudioOutput::Stop(VoiceId voice) {
  if (!open_ || voice == 0) return;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (voiceOnChannel_[static_cast<std::size_t>(channel)] != voice) continue;
    voiceOnChannel_[static_cast<std::size_t>(channel)] = 0;
    // A voice that ended by itself may have left the channel to nobody: halting it then is harmless.
    Mix_HaltChannel(channel);
  }
}

void SdlAudioOutput::SetPaused(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine
