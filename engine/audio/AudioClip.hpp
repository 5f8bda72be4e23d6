#pragma once
// A sound the game synthesises at start-up: interleaved PCM frames, mono or stereo,
// as 16-bit integers or floats in -1..1, at a sample rate. A clip never changes once
// made; backends load it once and cache it by id().
//
// Bad input is logged and repaired rather than refused, so a wrong effect is heard as
// silence instead of stopping the game: a sample rate <= 0 or a channel count other than
// 1 or 2 gives an empty clip; a trailing partial frame is dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SampleFormat { Int16, Float32 };

class AudioClip {
 public:
  static AudioClip FromInt16(std::string_view name, int sampleRate, int channels,
                             std::vector<std::int16_t> samples);
  static AudioClip FromFloat(std::string_view name, int sampleRate, int channels, std::vector<float> samples);

  AudioClip(AudioClip&&) = default;
  AudioClip& operator=(AudioClip&&) = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  SampleFormat format() const { return format_; }
  std::uint64_t id() const { return id_; }
  std::size_t frameCount() const;
  // Seconds.
  double duration() const;

  // Only the vector of the clip's own format holds samples.
  const std::vector<std::int16_t>& int16Samples() const { return int16_; }
  const std::vector<float>& floatSamples() const { return float_; }
  // One sample as a float in -1..1 whatever the format; 0 outside the clip.
  float SampleAt(std::size_t frame, int channel) const;

 private:
  AudioClip(std::string_view name, int sampleRate, int channels, SampleFormat format);
  // Checks the layout; returns how many samples to keep.
  std::size_t ValidSampleCount(std::size_t sampleCount);

  std::string name_;
  int sampleRate_;
  int channels_;
  SampleFormat format_;
  std::uint64_t id_;
  std::vector<std::int16_t> int16_;
  std::vector<float> float_;
};

}  // namespace engine
