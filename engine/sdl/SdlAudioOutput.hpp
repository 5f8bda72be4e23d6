#pragma once
// Plays the game's sounds through SDL_mixer. Each clip becomes a mixer chunk once (on
// Preload or its first start); each started voice takes a mixer channel, and when all
// channels are busy the oldest voice gives its channel up. Without an audio device the
// game runs silently: the output logs "No audio device: sound is off" once and every
// call does nothing; the sound library's own complaints are kept out (AlsaQuiet.hpp).

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.hpp"

struct Mix_Chunk;

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kChannels = 16;

  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool isOpen() const { return open_; }
  // Turns the clips into chunks now, so the first start of each costs nothing.
  void Preload(const std::vector<AudioClip>& clips);

  void Play(VoiceId voice, const AudioClip& clip, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;

 private:
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  int FreeChannel();

  bool open_ = false;
  std::unordered_map<std::uint64_t, Mix_Chunk*> chunks_;  // null: the clip could not be loaded
  std::array<VoiceId, kChannels> voiceOnChannel_{};
  std::array<std::uint64_t, kChannels> startedAt_{};  // start counter, to find the oldest voice
  std::uint64_t starts_ = 0;
};

}  // namespace engine
