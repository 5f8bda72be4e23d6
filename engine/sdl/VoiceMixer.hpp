#pragma once
// The game's own mixer: a few voices, each a sound already in the device's format
// (16-bit stereo at the device's rate) played once at its own volume, added together
// into the device's buffer. When every voice is busy the oldest gives its place up to
// a new sound. Nothing here allocates or locks: the SDL output calls Mix from its audio
// callback and everything else with the device locked.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioOutput.hpp"

namespace engine {

class VoiceMixer {
 public:
  static constexpr int kVoices = 16;

  // `samples` (interleaved stereo) must outlive the voice: the output keeps every
  // converted sound for its whole life. volume is clamped to 0..1.
  void Start(VoiceId voice, const std::vector<std::int16_t>& samples, float volume);
  // Stopping a voice that has already ended, or was never started, is harmless.
  void Stop(VoiceId voice);
  void StopAll();
  // Adds every sounding voice into `out` (interleaved stereo, `sampleCount` samples),
  // which it first fills with silence; voices that reach their end are freed.
  void Mix(std::int16_t* out, std::size_t sampleCount);
  int soundingVoices() const;

 private:
  struct Voice {
    const std::vector<std::int16_t>* samples = nullptr;  // null: the voice is free
    std::size_t next = 0;                                // the next sample to play
    float volume = 0;
    VoiceId id = 0;
    std::uint64_t startedAt = 0;  // start counter, to find the oldest voice
  };

  Voice& FreeVoice();
  static void AddVoice(Voice& voice, float* sum, std::size_t length);

  std::array<Voice, kVoices> voices_{};
  std::uint64_t starts_ = 0;
};

}  // namespace engine
