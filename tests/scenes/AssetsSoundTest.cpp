/*
 * Checks the sounds that SoundFactory builds by measuring their samples: length, loudness, quiet
 * edges and pitch. The clips are built once for the whole suite into a shared list, which the
 * tests only read, mostly through Clip. Pitch is the strongest frequency that DominantHz finds in
 * a stretch of frames, on a grid of about 1% steps, so the limits on notes are wider than that.
 * Limits on length come from kEffects, which EveryClip extends with the later merge steps.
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

// `name` is the key for SoundFactory::Find, and a duration equal to either limit passes.
struct EffectFacts {
  std::string name;
  double minSeconds;
  double maxSeconds;
};

// One sound for each moment of play; the merge by its first step (the steps differ
// only in pitch, see TheMergeStepsClimbBySemitonesFromC5).
const EffectFacts kEffects[] = {
    {"button", 0.05, 0.1},  {"launch", 0.08, 0.15},  {"shoot", 0.12, 0.3},      {"merge1", 0.18, 0.4},
    {"streak", 0.3, 0.5},   {"coin", 0.25, 0.5},     {"rewardCoin", 0.08, 0.2}, {"milestone", 0.5, 0.9},
    {"congrats", 0.6, 1.2}, {"winEffect", 0.5, 0.6}, {"danger", 0.3, 0.6},      {"gameOver", 0.8, 1.3},
    {"revive", 0.4, 0.7},   {"purchase", 0.3, 0.6},
};

// Every clip the factory makes: the effects above and the merge's later steps.
std::vector<EffectFacts> EveryClip() {
  std::vector<EffectFacts> every(std::begin(kEffects), std::end(kEffects));
  // Starts at 2 because the table already holds merge1. The later steps get the same limits on
  // length as the first.
  for (int step = 2; step <= SoundFactory::kMergeSteps; ++step)
    every.push_back({SoundFactory::MergeStepName(step), 0.18, 0.4});
  return every;
}

// Rounds down to whole frames: at 44100 Hz, 0.0005 s gives 22 frames and 0.002 s gives 88.
std::size_t Frames(const AudioClip& clip, double seconds) {
  return static_cast<std::size_t>(seconds * clip.sampleRate());
}

class AssetsSoundTest : public ::testing::Test {
 protected:
  // Building is done once and shared, so a test must leave the clips as they are or the tests
  // after it would measure something else.
  static void SetUpTestSuite() {
    clips_ = new std::vector<AudioClip>();
    SoundFactory::Build(*clips_);
  }
  static void TearDownTestSuite() {
    delete clips_;
    clips_ = nullptr;
  }

  // Returns a reference, so it has no null to give back. An unknown name records a failure and
  // yields the first clip, which lets the rest of the test run on; the list must hold at least one
  // clip for that.
  static const AudioClip& Clip(const std::string& name) {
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
  // Equal counts mean that a clip added to the factory without an entry in the table fails here.
  EXPECT_EQ(clips_->size(), EveryClip().size());
  // An unknown name has to give null, because Clip relies on that to report it.
  EXPECT_EQ(SoundFactory::Find(*clips_, "missing"), nullptr);
  for (const EffectFacts& facts : EveryClip()) {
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
  for (const EffectFacts& facts : EveryClip()) {
    SCOPED_TRACE(facts.name);
    const AudioClip& clip = Clip(facts.name);
    // Must be checked sample by sample: Peak keeps the larger value with std::max, and a NaN loses
    // that comparison, so it would pass unnoticed.
    for (const float sample : clip.floatSamples()) ASSERT_TRUE(std::isfinite(sample));
    const float peak = assets_test::Peak(clip);
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 0.9f);
  }
}

TEST_F(AssetsSoundTest, EveryEffectFadesInAndOutSoNothingClicks) {
  for (const EffectFacts& facts : EveryClip()) {
    SCOPED_TRACE(facts.name);
    const AudioClip& clip = Clip(facts.name);
    const float peak = assets_test::Peak(clip);
    // Needs a clip of at least one frame, since 0 - 1 would wrap around.
    const std::size_t last = clip.frameCount() - 1;
    EXPECT_LT(std::fabs(clip.SampleAt(0, 0)), 0.01f);
    EXPECT_LT(std::fabs(clip.SampleAt(last, 0)), 0.01f);
    // The first half millisecond and the last two stay well below the body of the sound.
    const std::size_t head = Frames(clip, 0.0005), tail = Frames(clip, 0.002);
    // The limits scale with the clip's own peak, so soft and loud sounds are judged alike. With a
    // peak of 0.5 the head may average up to 0.075 and the tail up to 0.05.
    EXPECT_LT(assets_test::MeanMagnitude(clip, 0, head), 0.15f * peak);
    EXPECT_LT(assets_test::MeanMagnitude(clip, clip.frameCount() - tail, tail), 0.1f * peak);
  }
}

TEST_F(AssetsSoundTest, NoTwoEffectsShareLengthAndPitch) {
  std::vector<double> pitches;
  // Each pitch is measured once, in table order, before the pairs are compared. The 14 effects
  // make 91 pairs, and scanning the frequencies anew for each would be slow.
  for (const EffectFacts& facts : kEffects) pitches.push_back(DominantHz(Clip(facts.name)));
  for (std::size_t a = 0; a < std::size(kEffects); ++a) {
    for (std::size_t b = a + 1; b < std::size(kEffects); ++b) {
      const AudioClip& first = Clip(kEffects[a].name);
      const AudioClip& second = Clip(kEffects[b].name);
      SCOPED_TRACE(first.name() + " vs " + second.name());
      const bool lengthsDiffer = std::fabs(first.duration() - second.duration()) >= 0.03;
      // The ratio is tested in both directions because either clip may be the higher one. At 440
      // and 500 Hz it is 0.88, above 1 / 1.15 = 0.87, so such a pair is too close in pitch and
      // must differ by 30 ms in length.
      const double pitchRatio = pitches[a] / pitches[b];
      const bool pitchesDiffer = pitchRatio > 1.15 || pitchRatio < 1 / 1.15;
      EXPECT_TRUE(lengthsDiffer || pitchesDiffer);
    }
  }
}

// The note of a merge's body, after its pop.
double MergeNoteHz(const AudioClip& merge) {
  // Skips the first 80 ms and listens to the next 120.
  return DominantHz(merge, Frames(merge, 0.08), Frames(merge, 0.12));
}

TEST_F(AssetsSoundTest, EveryMergePopSpringsUpIntoItsNote) {
  for (int step = 1; step <= SoundFactory::kMergeSteps; ++step) {
    const AudioClip& merge = Clip(SoundFactory::MergeStepName(step));
    SCOPED_TRACE(merge.name());
    // The first 40 ms must sound clearly lower than the note that follows: a factor of 1.3 is
    // about four and a half semitones.
    EXPECT_GT(MergeNoteHz(merge), 1.3 * DominantHz(merge, 0, Frames(merge, 0.04)));
  }
}

TEST_F(AssetsSoundTest, TheMergeStepsClimbBySemitonesFromC5) {
  const double first = MergeNoteHz(Clip("merge1"));
  // 523.25 Hz is C5. The tolerance of 1.5%, about 8 Hz, is a little more than one step of the
  // search grid and far less than a semitone, which is about 6%.
  EXPECT_NEAR(first, 523.25, 523.25 * 0.015);
  for (int step = 1; step <= SoundFactory::kMergeSteps; ++step) {
    SCOPED_TRACE(step);
    // Twelve semitones double the frequency, so the base-2 logarithm of the ratio times 12 counts
    // them. Step 1 must give 0 and step 3 must give 2. One grid step is about 0.17 semitones,
    // within the 0.3 allowed.
    const double semitones = 12 * std::log2(MergeNoteHz(Clip(SoundFactory::MergeStepName(step))) / first);
    EXPECT_NEAR(semitones, step - 1, 0.3);
  }
}

TEST_F(AssetsSoundTest, TheCoinChimesALowerNoteThenAHigherOne) {
  const AudioClip& coin = Clip("coin");
  // Two windows of 60 ms, one at the start and one from 0.12 s, so that each hears a single note.
  // The factor of 1.2 asks for a rise of about three semitones.
  const std::size_t window = Frames(coin, 0.06);
  const double firstNote = DominantHz(coin, 0, window);
  const double secondNote = DominantHz(coin, Frames(coin, 0.12), window);
  EXPECT_GT(secondNote, 1.2 * firstNote);
}

TEST_F(AssetsSoundTest, TheWinFanfareClimbsNoteByNote) {
  const AudioClip& win = Clip("winEffect");
  const std::size_t window = Frames(win, 0.06);
  // Starting from 0 lets any first note pass, but not silence, for which DominantHz returns 0.
  double previous = 0;
  // The starts lie 90 ms apart and a window lasts 60 ms, so no two windows overlap.
  for (const double start : {0.015, 0.105, 0.195, 0.285}) {
    SCOPED_TRACE(start);
    const double note = DominantHz(win, Frames(win, start), window);
    EXPECT_GT(note, previous * 1.1);
    previous = note;
  }
}

// Its own notes, each lower than the last: a phrase that settles, not a buzz.
TEST_F(AssetsSoundTest, GameOverFallsGentlyNoteByNote) {
  const AudioClip& end = Clip("gameOver");
  const std::size_t window = Frames(end, 0.1);
  // Higher than any frequency DominantHz searches, so the first note is held only to the limit of
  // 500 Hz. Each later note must fall by a factor of 1.08, more than a semitone.
  double previous = 1e9;
  for (const double start : {0.04, 0.22, 0.40, 0.60}) {
    SCOPED_TRACE(start);
    const double note = DominantHz(end, Frames(end, start), window);
    EXPECT_LT(note, previous / 1.08);
    EXPECT_LT(note, 500) << "low and soft";
    previous = note;
  }
  // No sudden start: the first twenty milliseconds build up.
  EXPECT_LT(assets_test::MeanMagnitude(end, 0, Frames(end, 0.005)),
            0.5 * assets_test::MeanMagnitude(end, Frames(end, 0.02), Frames(end, 0.005)));
}

TEST_F(AssetsSoundTest, TheRewardDingIsTheHighestEffect) {
  const double ding = DominantHz(Clip("rewardCoin"));
  for (const EffectFacts& facts : kEffects) {
    // The ding cannot be higher than itself. The comparison runs over kEffects, so the merge steps
    // after the first are not part of it.
    if (facts.name == "rewardCoin") continue;
    SCOPED_TRACE(facts.name);
    EXPECT_GT(ding, DominantHz(Clip(facts.name)));
  }
}

TEST_F(AssetsSoundTest, BuildingAgainGivesTheSameSamples) {
  std::vector<AudioClip> again;
  SoundFactory::Build(again);
  // The loop indexes both lists, so their sizes must agree first. Samples are then compared
  // exactly, so a build that depended on the clock or on what an earlier build left behind would
  // fail.
  ASSERT_EQ(again.size(), clips_->size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(again[i].name());
    EXPECT_EQ(again[i].floatSamples(), (*clips_)[i].floatSamples());
  }
}

}  // namespace
