/*
 * Builds clips through two factories that share one path: the private constructor stores the
 * layout and draws an id, ValidSampleCount repairs the layout and says how many samples stay, and
 * the vector is cut to that length and moved in. The repair leaves channels_ at 1 or 2 and
 * sampleRate_ positive, so the divisions in frameCount and duration need no checks of their own.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Ids start at 1. The counter takes no lock, so clips must not be made on two threads at once.
std::uint64_t NextClipId() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

AudioClip::AudioClip(std::string_view name, int sampleRate, int channels, SampleFormat format)
    : name_(name), sampleRate_(sampleRate), channels_(channels), format_(format), id_(NextClipId()) {}

std::size_t AudioClip::ValidSampleCount(std::size_t sampleCount) {
  if (sampleRate_ <= 0 || (channels_ != 1 && channels_ != 2)) {
    Log::Error("Audio clip '" + name_ +
               "' needs a positive sample rate and 1 or 2 channels; it stays silent");
    sampleRate_ = sampleRate_ > 0 ? sampleRate_ : 1;
    channels_ = 1;
    return 0;
  }
  // With 2 channels, 7 samples give 7 - 7 % 2 = 6, which is three whole frames.
  const std::size_t whole = sampleCount - sampleCount % static_cast<std::size_t>(channels_);
  if (whole != sampleCount) Log::Warning("Audio clip '" + name_ + "' ends in a partial frame; dropped it");
  return whole;
}

AudioClip AudioClip::FromInt16(std::string_view name, int sampleRate, int channels,
                               std::vector<std::int16_t> samples) {
  AudioClip clip(name, sampleRate, channels, SampleFormat::Int16);
  samples.resize(clip.ValidSampleCount(samples.size()));
  clip.int16_ = std::move(samples);
  return clip;
}

AudioClip AudioClip::FromFloat(std::string_view name, int sampleRate, int channels,
                               std::vector<float> samples) {
  AudioClip clip(name, sampleRate, channels, SampleFormat::Float32);
  samples.resize(clip.ValidSampleCount(samples.size()));
  clip.float_ = std::move(samples);
  return clip;
}

std::size_t AudioClip::frameCount() const {
  const std::size_t samples = format_ == SampleFormat::Int16 ? int16_.size() : float_.size();
  return samples / static_cast<std::size_t>(channels_);
}

double AudioClip::duration() const {
  return static_cast<double>(frameCount()) / static_cast<double>(sampleRate_);
}

float AudioClip::SampleAt(std::size_t frame, int channel) const {
  if (frame >= frameCount() || channel < 0 || channel >= channels_) return 0;
  const std::size_t index = frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1; floats come back as
  // stored, unclamped.
  return format_ == SampleFormat::Int16 ? static_cast<float>(int16_[index]) / 32768.0f : float_[index];
}

}  // namespace engine
