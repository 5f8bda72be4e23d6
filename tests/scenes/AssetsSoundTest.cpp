/*
 * Measures the sound effects that SoundFactory builds: format, length, loudness, fades and pitch.
 * The clips are built once for the whole suite and shared by the tests, which only read them.
 * Pitch checks take the strongest frequency in a stretch of a clip and compare it with another
 * stretch or another clip, so they test relations between sounds and not exact notes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "scenes/SoundFactory.hpp"
#include "tests/scenes/AssetsSignal.hpp"

namespace {

using assets_test::DominantHz;
using engine::AudioClip;

struct EffectFacts {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

// Lengths are inclusive limits in seconds. The table must name every clip the factory builds,
// since its size is compared with the number of clips.
const EffectFacts kEffects[] = {
    {"button", 0.05, 0.1}, {"shoot", 0.12, 0.3},      {"merge", 0.18, 0.4},
    {"coin", 0.25, 0.5},   {"rewardCoin", 0.08, 0.2}, {"winEffect", 0.5, 0.6},
};

// Drops the fraction: 0.0005 s at 44100 Hz is 22.05, giving 22 frames.
std::size_t Frames(const AudioClip& clip, double seconds) {
  return static_cast<std::size_t>(seconds * clip.sampleRate());
}

class AssetsSoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clips_ = new std::vector<AudioClip>();
    SoundFactory::Build(*clips_);
  }
  static void TearDownTestSuite() {
    delete clips_;
    clips_ = nullptr;
  }

  // Fatal assertions need a void function, so a missing name is recorded as a failure and the
  // first clip stands in to let the test carry on. That needs at least one clip to exist.
  static const AudioClip& Clip(const char* name) {
    const AudioClip* clip = SoundFactory::Find(*clips_, name);
    if (clip == nullptr) {
      ADD_FAILURE() << "no sound " << name;
      return clips_->front();
    }
    return *clip;
  }

  static inline std::vector<AudioClip>* clips_ = nullptr;
};

TEST_F(AssetsSoundTest, EveryEffectIsAShortMonoFloatClip) {
  EXPECT_EQ(clips_->size(), std::size(kEffects));
  EXPECT_EQ(SoundFactory::Find(*clips_, "missing"), nullptr);
  for (const EffectFacts& facts : kEffects) {
    SCOPED_TRACE(facts.name);
    const AudioClip* clip = SoundFactory::Find(*clips_, facts.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->format(), engine::SampleFormat::Float32);
    EXPECT_GE(clip->duration(), facts.minSeconds);
    EXPECT_LE(clip->duration(), facts.maxSeconds);
  }
}

TEST_F(AssetsSoundTest, EveryEffectIsAudibleWithoutClipping) {
  for (const EffectFacts& facts : kEffects) {
    SCOPED_TRACE(facts.name);
    const AudioClip& clip = Clip(facts.name);
    // Checked before the peak, because std::max in Peak passes over a NaN and would hide it.
    for (const float sample : clip.floatSamples()) ASSERT_TRUE(std::isfinite(sample));
    const float peak = assets_test::Peak(clip);
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 0.9f);
  }
}

TEST_F(AssetsSoundTest, EveryEffectFadesInAndOutSoNothingClicks) {
  for (const EffectFacts& facts : kEffects) {
    SCOPED_TRACE(facts.name);
    const AudioClip& clip = Clip(facts.name);
    const float peak = assets_test::Peak(clip);
    const std::size_t last = clip.frameCount() - 1;
    EXPECT_LT(std::fabs(clip.SampleAt(0, 0)), 0.01f);
    EXPECT_LT(std::fabs(clip.SampleAt(last, 0)), 0.01f);
    // The first half millisecond and the last two stay well below the body of the sound.
    const std::size_t head = Frames(clip, 0.0005), tail = Frames(clip, 0.002);
    // At 44100 Hz the head is 22 frames and the tail 88. The limits are fractions of the clip's
    // own peak, so quiet and loud effects are held to the same shape.
    EXPECT_LT(assets_test::MeanMagnitude(clip, 0, head), 0.15f * peak);
    EXPECT_LT(assets_test::MeanMagnitude(clip, clip.frameCount() - tail, tail), 0.1f * peak);
  }
}

TEST_F(AssetsSoundTest, NoTwoEffectsShareLengthAndPitch) {
  std::vector<double> pitches;
  // Worked out once per clip, since each call scans some 440 frequencies over the whole sound and
  // the loops below compare 15 pairs.
  for (const EffectFacts& facts : kEffects) pitches.push_back(DominantHz(Clip(facts.name)));
  for (std::size_t a = 0; a < std::size(kEffects); ++a) {
    for (std::size_t b = a + 1; b < std::size(kEffects); ++b) {
      const AudioClip& first = Clip(kEffects[a].name);
      const AudioClip& second = Clip(kEffects[b].name);
      SCOPED_TRACE(first.name() + " vs " + second.name());
      const bool lengthsDiffer = std::fabs(first.duration() - second.duration()) >= 0.03;
      const double pitchRatio = pitches[a] / pitches[b];
      // Tested both ways because either clip may be the higher. A ratio of 1.1 counts as the same
      // pitch, and such a pair must then differ in length by 0.03 s.
      const bool pitchesDiffer = pitchRatio > 1.15 || pitchRatio < 1 / 1.15;
      EXPECT_TRUE(lengthsDiffer || pitchesDiffer);
    }
  }
}

TEST_F(AssetsSoundTest, TheMergePopRisesInPitch) {
  const AudioClip& merge = Clip("merge");
  const std::size_t window = Frames(merge, 0.05);
  // Compares 50 ms starting at 0.15 s with 50 ms starting at 0.01 s. The factor of 1.3 is far
  // wider than the 1% steps of the frequency search.
  EXPECT_GT(DominantHz(merge, Frames(merge, 0.15), window),
            1.3 * DominantHz(merge, Frames(merge, 0.01), window));
}

TEST_F(AssetsSoundTest, TheCoinChimesALowerNoteThenAHigherOne) {
  const AudioClip& coin = Clip("coin");
  const std::size_t window = Frames(coin, 0.06);
  const double firstNote = DominantHz(coin, 0, window);
  // The first window ends at 0.06 s and this one starts at 0.12 s, so neither takes in the other's
  // sound.
  const double secondNote = DominantHz(coin, Frames(coin, 0.12), window);
  EXPECT_GT(secondNote, 1.2 * firstNote);
}

TEST_F(AssetsSoundTest, TheWinFanfareClimbsNoteByNote) {
  const AudioClip& win = Clip("winEffect");
  const std::size_t window = Frames(win, 0.06);
  // Starting from zero lets any first note pass, but silence still fails because DominantHz
  // returns 0 for it.
  double previous = 0;
  // Starts are 0.09 s apart with windows of 0.06 s, so no two overlap. Each note must beat the
  // last by a tenth, which puts the fourth at least 1.33 times above the first.
  for (const double start : {0.015, 0.105, 0.195, 0.285}) {
    SCOPED_TRACE(start);
    const double note = DominantHz(win, Frames(win, start), window);
    EXPECT_GT(note, previous * 1.1);
    previous = note;
  }
}

TEST_F(AssetsSoundTest, TheRewardDingIsTheHighestEffect) {
  const double ding = DominantHz(Clip("rewardCoin"));
  for (const EffectFacts& facts : kEffects) {
    // Converted to a string so the text is compared and not the pointers.
    if (std::string(facts.name) == "rewardCoin") continue;
    SCOPED_TRACE(facts.name);
    EXPECT_GT(ding, DominantHz(Clip(facts.name)));
  }
}

TEST_F(AssetsSoundTest, BuildingAgainGivesTheSameSamples) {
  std::vector<AudioClip> again;
  SoundFactory::Build(again);
  ASSERT_EQ(again.size(), clips_->size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(again[i].name());
    // Exact equality without tolerance: any unseeded randomness in the synthesis would fail here.
    // Clips are paired by index, so their order must repeat too.
    EXPECT_EQ(again[i].floatSamples(), (*clips_)[i].floatSamples());
  }
}

}  // namespace
