#include "scenes/SoundFactory.hpp"

#include <algorithm>
#include <cmath>
#include <string>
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

constexpr float kMergeFirstNoteHz = 523.25f;  // C5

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

// A soft rush of air as the block leaves the launcher, rising with it.
Samples Launch() {
  Samples s = synth::Silence(0.11f);
  synth::Add(s, NoiseBurst{0, 0.11f, 700, 3200, 1, 0.025f, 0.04f, 23});
  synth::Add(s, Tone{0, 0.11f, 300, 620, 0.35f, 0.012f, 0.04f, 2, 0});
  return Finished(std::move(s), kQuietPeak);
}

// The block comes to rest: a short wooden knock with a falling pitch.
Samples Shoot() {
  Samples s = synth::Silence(0.16f);
  synth::Add(s, Tone{0, 0.16f, 262, 196, 1, 0.002f, 0.045f, 2, 0.4f});
  synth::Add(s, NoiseBurst{0, 0.015f, 1200, 5000, 0.4f, 0.0005f, 0.004f, 29});
  return Finished(std::move(s), kMediumPeak);
}

// A pop that springs up an octave into its note; each step of a chain sings a semitone
// higher, from C5 on.
Samples Merge(int step) {
  const float note = kMergeFirstNoteHz * std::pow(2.0f, static_cast<float>(step - 1) / 12.0f);
  Samples s = synth::Silence(0.28f);
  synth::Add(s, Tone{0, 0.06f, note / 2, note, 0.8f, 0.002f, 0.03f, 2, 0.2f});
  synth::Add(s, Tone{0.05f, 0.23f, note, note, 1, 0.006f, 0.07f, 2, 0.3f});
  // The pop: a short low thump and a crackle of bright noise.
  synth::Add(s, Tone{0, 0.06f, 180, 120, 0.5f, 0.001f, 0.02f, 2, 0});
  synth::Add(s, NoiseBurst{0, 0.03f, 1500, 6000, 0.6f, 0.0005f, 0.006f, 37});
  return Finished(std::move(s), kLoudPeak);
}

// A bell-like note with a soft start, for the phrases below.
Tone Note(float start, float length, float hz, float gain, float decay) {
  return Tone{start, length, hz, hz, gain, 0.004f, decay, 2, 0.25f};
}

// Coins paid for a streak: a quick run up a G major chord.
Samples Streak() {
  constexpr float kLength = 0.46f;
  constexpr float kNotes[] = {783.99f, 987.77f, 1174.66f};  // G5 B5 D6
  Samples s = synth::Silence(kLength);
  for (int i = 0; i < 3; ++i) {
    const float start = 0.07f * static_cast<float>(i);
    synth::Add(s, Note(start, kLength - start, kNotes[i], i == 2 ? 1.0f : 0.75f, i == 2 ? 0.14f : 0.07f));
  }
  return Finished(std::move(s), kMediumPeak);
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

// A new highest block: a short pick-up on C5 and G5, then a C major chord that rings.
Samples Milestone() {
  constexpr float kLength = 0.75f;
  constexpr float kHold = 0.12f;
  Samples s = synth::Silence(kLength);
  synth::Add(s, Note(0, kHold, 523.25f, 0.6f, 0.06f));
  synth::Add(s, Note(0, kHold, 783.99f, 0.45f, 0.06f));
  constexpr float kChord[] = {1046.5f, 1318.51f, 1567.98f};  // C6 E6 G6, the root loudest
  for (int i = 0; i < 3; ++i)
    synth::Add(s, Note(kHold, kLength - kHold, kChord[i], i == 0 ? 1.0f : 0.6f, 0.22f));
  return Finished(std::move(s), kLoudPeak);
}

// The congratulations: a warm, slow arpeggio over two octaves of C major that rings on.
Samples Congrats() {
  constexpr float kLength = 1.0f;
  constexpr float kNotes[] = {261.63f, 329.63f, 392.0f, 523.25f, 659.25f};  // C4 E4 G4 C5 E5
  Samples s = synth::Silence(kLength);
  for (int i = 0; i < 5; ++i) {
    const float start = 0.1f * static_cast<float>(i);
    synth::Add(
        s, Tone{start, kLength - start, kNotes[i], kNotes[i], i == 4 ? 1.0f : 0.7f, 0.01f, 0.3f, 2, 0.2f});
  }
  return Finished(std::move(s), kMediumPeak);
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

// The board is close to the launcher: a soft, low "uh-oh", D4 down to B3. It warns
// without startling: slow attacks, no noise.
Samples Danger() {
  Samples s = synth::Silence(0.5f);
  synth::Add(s, Tone{0, 0.2f, 293.66f, 293.66f, 1, 0.015f, 0.1f, 2, 0.3f});
  synth::Add(s, Tone{0.2f, 0.3f, 246.94f, 246.94f, 1, 0.015f, 0.14f, 2, 0.3f});
  return Finished(std::move(s), kMediumPeak);
}

// The game is over: a gentle phrase falling to the home note, G4 E4 D4 C4.
Samples GameOver() {
  constexpr float kLength = 1.1f;
  constexpr float kNotes[] = {392.0f, 329.63f, 293.66f, 261.63f};
  constexpr float kStep = 0.18f;
  Samples s = synth::Silence(kLength);
  for (int i = 0; i < 4; ++i) {
    const float start = kStep * static_cast<float>(i);
    const bool last = i == 3;
    // Each note gives way to the next; the last one settles slowly.
    synth::Add(s, Tone{start, last ? kLength - start : kStep + 0.06f, kNotes[i], kNotes[i],
                       last ? 1.0f : 0.8f, 0.012f, last ? 0.3f : 0.12f, 2, 0.2f});
  }
  return Finished(std::move(s), kMediumPeak);
}

// The game goes on: a sweep up an octave that opens onto a bright fifth, G5 and D6.
Samples Revive() {
  constexpr float kLength = 0.55f;
  constexpr float kSweep = 0.22f;
  Samples s = synth::Silence(kLength);
  synth::Add(s, Tone{0, kSweep, 392, 784, 0.6f, 0.06f, 0, 2, 0.15f});
  synth::Add(s, NoiseBurst{0, kSweep, 400, 2500, 0.5f, 0.15f, 0.05f, 41});
  synth::Add(s, Note(kSweep, kLength - kSweep, 783.99f, 1, 0.16f));
  synth::Add(s, Note(kSweep, kLength - kSweep, 1174.66f, 0.6f, 0.16f));
  return Finished(std::move(s), kMediumPeak);
}

// A theme bought: the click of the till, then two bright bells, E6 and A6.
Samples Purchase() {
  constexpr float kLength = 0.5f;
  Samples s = synth::Silence(kLength);
  synth::Add(s, NoiseBurst{0, 0.025f, 2500, 8000, 0.5f, 0.0005f, 0.006f, 43});
  synth::Add(s, Tone{0.01f, kLength - 0.01f, 1318.51f, 1318.51f, 0.7f, 0.002f, 0.08f, 2.76f, 0.2f});
  synth::Add(s, Tone{0.08f, kLength - 0.08f, 1760, 1760, 1, 0.002f, 0.15f, 2.76f, 0.2f});
  return Finished(std::move(s), kMediumPeak);
}

void AddClip(std::vector<engine::AudioClip>& out, std::string_view name, Samples samples) {
  out.push_back(engine::AudioClip::FromFloat(name, synth::kSampleRate, 1, std::move(samples)));
}

}  // namespace

void SoundFactory::Build(std::vector<engine::AudioClip>& out) {
  out.reserve(out.size() + kClipCount);
  AddClip(out, "button", Button());
  AddClip(out, "launch", Launch());
  AddClip(out, "shoot", Shoot());
  for (int step = 1; step <= kMergeSteps; ++step) AddClip(out, MergeStepName(step), Merge(step));
  AddClip(out, "streak", Streak());
  AddClip(out, "coin", Coin());
  AddClip(out, "rewardCoin", RewardCoin());
  AddClip(out, "milestone", Milestone());
  AddClip(out, "congrats", Congrats());
  AddClip(out, "winEffect", WinEffect());
  AddClip(out, "danger", Danger());
  AddClip(out, "gameOver", GameOver());
  AddClip(out, "revive", Revive());
  AddClip(out, "purchase", Purchase());
}

std::string SoundFactory::MergeStepName(int step) { return "merge" + std::to_string(step); }

const engine::AudioClip* SoundFactory::Find(const std::vector<engine::AudioClip>& clips,
                                            std::string_view name) {
  const auto it =
      std::find_if(clips.begin(), clips.end(), [name](const auto& c) { return c.name() == name; });
  return it != clips.end() ? &*it : nullptr;
}
