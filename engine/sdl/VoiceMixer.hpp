#pragma once
// The game's own mixer: a few voices, each a sound already in the device's format
// (16-bit stereo at the device's rate) played once at its own volume, added together
// into the device's buffer. When every voice is busy the oldest gives its place up to
// a new sound. Nothing here allocates or locks: the SDL output calls Mix from its audio
// callback and everything else with the device locked.
//
// The sum never clips: a limiter without look-ahead keeps it at or under kCeiling. Its
// gain drops at once to whatever brings a frame (both sides together, so the sound does
// not lean) down to the ceiling, and climbs back towards 1 over kRecoverySeconds. While
// the voices stay under the ceiling the gain is exactly 1, so a sound alone (the game's
// own peak at 0.8 of full scale) comes out sample for sample as it went in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioOutput.hpp"

namespace engine {

class VoiceMixer {
 public:
  static constexpr int kVoices = 16;
  // The device's rate and layout, which the limiter's timing counts in.
  static constexpr int kFrameRate = 44100;
  static constexpr int kChannels = 2;
  // Nine tenths of full scale: the loudest sample the mix ever makes.
  static constexpr std::int16_t kCeiling = 29490;
  // The time constant of the gain's climb back to 1 after it was pulled down.
  static constexpr float kRecoverySeconds = 0.04f;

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
  // The limiter's gain for the next frame: 1 unless a loud sum pulled it down lately.
  float limiterGain() const { return gain_; }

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
  // Brings `length` summed samples under the ceiling and writes them out.
  void Limit(const float* sum, std::int16_t* out, std::size_t length);

  std::array<Voice, kVoices> voices_{};
  std::uint64_t starts_ = 0;
  float gain_ = 1;
};

}  // namespace engine
