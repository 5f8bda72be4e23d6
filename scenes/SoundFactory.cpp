#include "scenes/SoundFactory.hpp"

#include <algorithm>
#include <utility>

#include "scenes/SoundFactorySynth.hpp"

namespace {

using synth::NoiseBurst;
using synth::Samples;
using synth::Tone;

static_assert(SoundFactory::kSampleRate == synth::kSampleRate);

// Every effect opens and closes with these fades; the opening one is short so taps feel
// instant, the closing one long enough to hide where the clip stops.
constexpr float kFadeIn = 0.002f;
constexpr float kFadeOut = 0.012f;

// Quieter effects are the frequent ones: the tick and the ding play many times a minute.
constexpr float kQuietPeak = 0.45f;
constexpr float kMediumPeak = 0.65f;
constexpr float kLoudPeak = 0.8f;

Samples Finished(Samples samples, float peak) {
  synth::FadeEdges(samples, kFadeIn, kFadeOut);
  synth::NormalizePeak(samples, peak);
  return samples;
}

Samples Button() {
  Samples s = synth::Silence(0.07f);
  synth::Add(s, Tone{0, 0.07f, 1400, 1100, 1, 0.001f, 0.012f, 2, 0.3f});
  synth::Add(s, NoiseBurst{0, 0.02f, 2000, 6000, 0.6f, 0.0005f, 0.004f, 11});
  return Finished(std::move(s), kQuietPeak);
}

Samples Shoot() {
  Samples s = synth::Silence(0.2f);
  // The block rushes up the column, then lands with a soft pluck.
  synth::Add(s, NoiseBurst{0, 0.09f, 500, 2600, 1.4f, 0.035f, 0.03f, 23});
  synth::Add(s, Tone{0.045f, 0.155f, 330, 220, 1, 0.002f, 0.05f, 2, 0.4f});
  return Finished(std::move(s), kMediumPeak);
}

Samples Merge() {
  Samples s = synth::Silence(0.28f);
  synth::Add(s, Tone{0, 0.28f, 520, 1250, 1, 0.003f, 0.09f, 2, 0.35f});
  // The pop: a short low thump and a crackle of bright noise.
  synth::Add(s, Tone{0, 0.06f, 180, 120, 0.5f, 0.001f, 0.02f, 2, 0});
  synth::Add(s, NoiseBurst{0, 0.03f, 1500, 6000, 0.8f, 0.0005f, 0.006f, 37});
  return Finished(std::move(s), kLoudPeak);
}

Samples Coin() {
  Samples s = synth::Silence(0.4f);
  // B5 then E6, a fourth up; the bell-like overtone sits at 2.76 times the pitch.
  synth::Add(s, Tone{0, 0.4f, 987.8f, 987.8f, 0.8f, 0.002f, 0.09f, 2.76f, 0.25f});
  synth::Add(s, Tone{0.08f, 0.32f, 1318.5f, 1318.5f, 1, 0.002f, 0.14f, 2.76f, 0.25f});
  return Finished(std::move(s), kMediumPeak);
}

Samples RewardCoin() {
  Samples s = synth::Silence(0.14f);
  synth::Add(s, Tone{0, 0.14f, 2093, 2093, 1, 0.001f, 0.035f, 2, 0.2f});
  return Finished(std::move(s), kQuietPeak);
}

Samples WinEffect() {
  constexpr float kLength = 0.6f;
  constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
  constexpr float kStep = 0.09f;
  Samples s = synth::Silence(kLength);
  for (int i = 0; i < 4; ++i) {
    const float start = kStep * static_cast<float>(i);
    const bool last = i == 3;
    // Each note rings on under the next; the top one holds to the end.
    synth::Add(s, Tone{start, kLength - start, kNotes[i], kNotes[i], last ? 1.0f : 0.8f, 0.004f,
                       last ? 0.2f : 0.1f, 2, 0.3f});
  }
  // A faint shimmer an octave above the top note.
  synth::Add(s, Tone{3 * kStep, kLength - 3 * kStep, 2093, 2093, 0.15f, 0.01f, 0.12f, 2, 0});
  return Finished(std::move(s), kLoudPeak);
}

void AddClip(std::vector<engine::AudioClip>& out, std::string_view name, Samples samples) {
  out.push_back(engine::AudioClip::FromFloat(name, synth::kSampleRate, 1, std::move(samples)));
}

}  // namespace

void SoundFactory::Build(std::vector<engine::AudioClip>& out) {
  AddClip(out, "button", Button());
  AddClip(out, "shoot", Shoot());
  AddClip(out, "merge", Merge());
  AddClip(out, "coin", Coin());
  AddClip(out, "rewardCoin", RewardCoin());
  AddClip(out, "winEffect", WinEffect());
}

const engine::AudioClip* SoundFactory::Find(const std::vector<engine::AudioClip>& clips,
                                            std::string_view name) {
  const auto it =
      std::find_if(clips.begin(), clips.end(), [name](const auto& c) { return c.name() == name; });
  return it != clips.end() ? &*it : nullptr;
}
