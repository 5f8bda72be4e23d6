/*
 * Sums the sounding voices into the output buffer from a fixed array of slots. A slot borrows the
 * caller's samples and is free exactly while its pointer is null. Start fills a slot, Mix moves
 * the read position of the sounding ones, and Stop or the end of the samples resets it.
 */
#include "engine/sdl/VoiceMixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
constexpr float kHighest = std::numeric_limits<std::int16_t>::max();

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

void VoiceMixer::StopAll() { voices_.fill(Voice{}); }

void VoiceMixer::Mix(std::int16_t* out, std::size_t sampleCount) {
  // The voices are summed in floats a piece at a time and clipped once, so sounds that
  // cancel out are not clipped on the way.
  constexpr std::size_t kPiece = 512;
  std::array<float, kPiece> sum;
  for (std::size_t done = 0; done < sampleCount; done += kPiece) {
    const std::size_t length = std::min(kPiece, sampleCount - done);
    std::fill(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(length), 0.0f);
    for (Voice& voice : voices_) AddVoice(voice, sum.data(), length);
    for (std::size_t i = 0; i < length; ++i) {
      // Clamping comes first because the sum may not fit 16 bits: two voices at 30000 and full
      // volume give 60000, written as 32767.
      out[done + i] = static_cast<std::int16_t>(std::lround(std::clamp(sum[i], kLowest, kHighest)));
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
