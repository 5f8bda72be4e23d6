#include "engine/sdl/SdlAudioOutput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdl/AlsaQuiet.hpp"

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap to sound at once

bool StartAudio() {
  SilenceAlsaErrors();  // the one line the output logs says that sound is off
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// The device with its audio thread calling `fill`, playing; 0 when there is none.
SDL_AudioDeviceID OpenDevice(SDL_AudioCallback fill, void* userdata) {
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = fill;
  wanted.userdata = userdata;
  // No changes allowed: whatever the device plays, SDL converts our format to it.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

// Holds the device's audio thread out of the mixer while it lives.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

std::vector<std::int16_t> DeviceSamplesOf(const AudioClip& clip) {
  const bool isFloat = clip.format() == SampleFormat::Float32;
  SDL_AudioCVT convert;
  std::vector<std::int16_t> samples;
  if (clip.frameCount() == 0) return samples;
  if (SDL_BuildAudioCVT(&convert, isFloat ? AUDIO_F32SYS : AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                        clip.sampleRate(), AUDIO_S16SYS, kChannels, kRate) < 0) {
    return samples;
  }
  const std::size_t bytes = isFloat ? clip.floatSamples().size() * sizeof(float)
                                    : clip.int16Samples().size() * sizeof(std::int16_t);
  // SDL converts in place, in a buffer big enough for every step on the way.
  std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
  std::memcpy(buffer.data(),
              isFloat ? static_cast<const void*>(clip.floatSamples().data())
                      : static_cast<const void*>(clip.int16Samples().data()),
              bytes);
  convert.buf = buffer.data();
  convert.len = static_cast<int>(bytes);
  if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) return samples;
  const std::size_t converted = convert.needed != 0 ? static_cast<std::size_t>(convert.len_cvt) : bytes;
  // Whole frames only, so a voice never ends between its left and its right sample.
  samples.resize(converted / sizeof(std::int16_t) / kChannels * kChannels);
  if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

SdlAudioOutput::SdlAudioOutput()
    : audioStarted_(StartAudio()), device_(audioStarted_ ? OpenDevice(&SdlAudioOutput::Fill, this) : 0) {
  if (device_ == 0) {
    Log::Warning("No audio device: sound is off");
    return;
  }
  sounds_.reserve(32);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (leftForExit_) return;
  if (device_ != 0) {
    Silence();
    SDL_CloseAudioDevice(device_);
  }
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::StopForExit() {
  leftForExit_ = true;
  Silence();
}

void SdlAudioOutput::Silence() {
  if (device_ == 0) return;
  {
    const DeviceLock lock(device_);
    mixer_.StopAll();
  }
  // Paused, SDL's audio thread never calls the mixer again, so the output may go.
  SDL_PauseAudioDevice(device_, 1);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
  static_cast<SdlAudioOutput*>(self)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                                 static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void SdlAudioOutput::Preload(const std::vector<AudioClip>& clips) {
  for (const AudioClip& clip : clips) SamplesOf(clip);
}

const std::vector<std::int16_t>& SdlAudioOutput::SamplesOf(const AudioClip& clip) {
  const auto found = sounds_.find(clip.id());
  if (found != sounds_.end()) return found->second;
  std::vector<std::int16_t> samples;
  if (clip.frameCount() > 0) {
    samples = DeviceSamplesOf(clip);
    if (samples.empty()) Log::Error("Cannot convert the sound '" + clip.name() + "': " + SDL_GetError());
  }
  // The map's nodes stay where they are: a voice's pointer into them survives new clips.
  return sounds_.emplace(clip.id(), std::move(samples)).first->second;
}

void SdlAudioOutput::Play(VoiceId voice, const AudioClip& clip, float volume) {
  if (device_ == 0 || leftForExit_) return;
  const std::vector<std::int16_t>& samples = SamplesOf(clip);
  const DeviceLock lock(device_);
  mixer_.Start(voice, samples, volume);
}

void SdlAudioOutput::Stop(VoiceId voice) {
  if (device_ == 0) return;
  const DeviceLock lock(device_);
  mixer_.Stop(voice);
}

// Paused, the device plays silence and every voice waits where it was.
void SdlAudioOutput::SetPaused(bool paused) {
  // Once left for the exit the device stays paused: the output may be gone before it.
  if (device_ == 0 || leftForExit_) return;
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

int SdlAudioOutput::soundingVoices() const {
  if (device_ == 0) return 0;
  const DeviceLock lock(device_);
  return mixer_.soundingVoices();
}

bool SdlAudioOutput::paused() const {
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED;
}

void QuitSdlButAudio() { SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~SDL_INIT_AUDIO); }

}  // namespace engine
