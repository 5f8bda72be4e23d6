#include "engine/sdl/VoiceMixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
constexpr float kHighest = std::numeric_limits<std::int16_t>::max();
// The voices are summed this many samples at a time: whole frames.
constexpr std::size_t kPiece = 512;
static_assert(kPiece % VoiceMixer::kChannels == 0);
// What is left of the gain's distance from 1 after one frame: exp(-1 / n) for the n
// frames of the time constant, which at well over a thousand frames is 1 - 1 / n.
constexpr float kRecoveryPerFrame =
    1.0f - 1.0f / (VoiceMixer::kRecoverySeconds * static_cast<float>(VoiceMixer::kFrameRate));
// Close enough to 1 to be 1 (under a thousandth of a decibel); a float climbing by a
// fraction of its distance would otherwise stop one step short of it.
constexpr float kUnityFrom = 0.9999f;

}  // namespace

void VoiceMixer::Start(VoiceId voice, const std::vector<std::int16_t>& samples, float volume) {
  // An empty sound would take a slot, and perhaps cut off a sounding voice, for nothing.
  if (samples.empty()) return;
  Voice& free = FreeVoice();
  free = Voice{&samples, 0, std::clamp(volume, 0.0f, 1.0f), voice, ++starts_};
}

VoiceMixer::Voice& VoiceMixer::FreeVoice() {
  for (Voice& voice : voices_) {
    if (voice.samples == nullptr) return voice;
  }
  // Every voice is busy: the oldest sound has had its moment.
  return *std::min_element(voices_.begin(), voices_.end(),
                           [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
}

void VoiceMixer::Stop(VoiceId voice) {
  // Free slots carry id 0 too, so a voice started under 0 cannot be stopped singly.
  if (voice == 0) return;
  for (Voice& playing : voices_) {
    if (playing.id == voice) playing = Voice{};
  }
}

void VoiceMixer::StopAll() {
  voices_.fill(Voice{});
  gain_ = 1;
}

void VoiceMixer::Mix(std::int16_t* out, std::size_t sampleCount) {
  // The voices are summed in floats a piece at a time and limited once, so sounds that
  // cancel out are not turned down on the way.
  std::array<float, kPiece> sum;
  for (std::size_t done = 0; done < sampleCount; done += kPiece) {
    const std::size_t length = std::min(kPiece, sampleCount - done);
    std::fill(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(length), 0.0f);
    for (Voice& voice : voices_) AddVoice(voice, sum.data(), length);
    Limit(sum.data(), out + done, length);
  }
}

void VoiceMixer::Limit(const float* sum, std::int16_t* out, std::size_t length) {
  // A piece holds whole frames but for the end of a buffer of an odd length.
  for (std::size_t frame = 0; frame < length; frame += kChannels) {
    const std::size_t end = std::min(frame + kChannels, length);
    float peak = 0;
    for (std::size_t i = frame; i < end; ++i) peak = std::max(peak, std::fabs(sum[i]));
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    for (std::size_t i = frame; i < end; ++i) {
      // The clamp only guards against rounding: the gain already holds the ceiling.
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum[i] * gain_, kLowest, kHighest)));
    }
    if (gain_ < 1) {
      gain_ = 1.0f - (1.0f - gain_) * kRecoveryPerFrame;
      if (gain_ > kUnityFrom) gain_ = 1;
    }
  }
}

void VoiceMixer::AddVoice(Voice& voice, float* sum, std::size_t length) {
  if (voice.samples == nullptr) return;
  const std::vector<std::int16_t>& samples = *voice.samples;
  // The subtraction cannot wrap, as a voice at its end is reset at once: 1200 samples play as 512,
  // 512 and 176.
  const std::size_t count = std::min(length, samples.size() - voice.next);
  for (std::size_t i = 0; i < count; ++i)
    sum[i] += voice.volume * static_cast<float>(samples[voice.next + i]);
  voice.next += count;
  if (voice.next >= samples.size()) voice = Voice{};
}

int VoiceMixer::soundingVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& voice) { return voice.samples != nullptr; }));
}

}  // namespace engine
