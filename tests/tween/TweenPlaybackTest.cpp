// Time of a single tween: easing by default, loops, delay, seeking, pausing, time scale.

#include <cmath>
#include <vector>

#include "tests/tween/TweenTestSupport.hpp"

using engine::Ease;
using engine::kEndless;
using engine::LoopType;
using engine::TweenHandle;
using tween_test::OutQuad;

namespace {

// gtest builds a new fixture for each test, so value starts at 0 there; a test that loops over
// cases has to reset it itself, because a tween takes its start from the variable.
class TweenPlayback : public tween_test::TweenFixture {
 protected:
  float value = 0;
};

TEST_F(TweenPlayback, UsesOutQuadWhenNoEaseIsNamed) {
  TweenOf(value, 10, 1);
  // Two frames of 0.125 s: OutQuad(0.25) = 1 - 0.75 * 0.75 = 0.4375, so value should reach 4.375.
  Play(0.25f);
  EXPECT_NEAR(value, 10 * OutQuad(0.25), 1e-5);
}

TEST_F(TweenPlayback, LoopsRestartOrRetraceTheirPath) {
  struct Case {
    LoopType type;
    float at;         // seconds played, loops of 1 s
    double progress;  // expected progress within the loop at that time
  };
  // Yoyo runs odd loops backwards: at 1.25 s loop 1 is a quarter done, so its progress is 1 - 0.25
  // = 0.75, where Restart gives 0.25. The ease applies to that progress, so the way back mirrors
  // the way out instead of easing afresh.
  const std::vector<Case> cases = {
      {LoopType::Restart, 1.5f, 0.5}, {LoopType::Yoyo, 1.5f, 0.5},      {LoopType::Restart, 1.25f, 0.25},
      {LoopType::Yoyo, 1.25f, 0.75},  {LoopType::Restart, 2.25f, 0.25}, {LoopType::Yoyo, 2.25f, 0.25},
      {LoopType::Yoyo, 3.25f, 0.75},  {LoopType::Restart, 3.25f, 0.25},
  };
  for (const Case& c : cases) {
    value = 0;
    TweenHandle tween = TweenOf(value, 10, 1).SetLoops(4, c.type);
    Play(c.at);
    EXPECT_NEAR(value, 10 * OutQuad(c.progress), 1e-5)
        << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " at " << c.at;
    // At most 3.25 s of the 4 s were played, so the tween is still running and would go on writing
    // value during the next case.
    tween.Kill();
  }
}

TEST_F(TweenPlayback, FinishedLoopsEndWhereTheLastLoopEnds) {
  struct Case {
    LoopType type;
    int loops;
    float end;
  };
  // An even number of Yoyo loops ends back at the start value, an odd number at the end value.
  for (const Case c :
       {Case{LoopType::Restart, 2, 10}, Case{LoopType::Yoyo, 2, 0}, Case{LoopType::Yoyo, 3, 10}}) {
    value = 0;
    int completions = 0;
    TweenOf(value, 10, 0.5f).SetLoops(c.loops, c.type).OnComplete([&completions] { ++completions; });
    // One second beyond the last loop, so that a repeated completion or a late write would show.
    Play(0.5f * static_cast<float>(c.loops) + 1);
    EXPECT_EQ(value, c.end) << c.loops << " loops";
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenPlayback, EndlessLoopsNeverComplete) {
  bool completed = false;
  const TweenHandle tween =
      TweenOf(value, 1.1f, 1).SetLoops(kEndless, LoopType::Yoyo).OnComplete([&completed] {
        completed = true;
      });
  // 8000 frames, through 1000 loops of 1 s. Elapsed counts across loops and does not wrap at each
  // one.
  Play(1000);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(tween.Elapsed(), 1000);
  Play(0.5f);
  EXPECT_NEAR(value, 1.1 * OutQuad(0.5), 1e-5) << "loop 1000 runs forwards again";
}

TEST_F(TweenPlayback, SeekingBackwardsShowsWhatPlayingForwardsShowed) {
  float forward = 0, backward = 0, played = 0;
  const auto make = [this](float& target) {
    return TweenOf(target, 10, 1).SetEase(Ease::InOutBack).SetDelay(0.25f).SetLoops(3, LoopType::Yoyo);
  };
  const TweenHandle up = make(forward);
  const TweenHandle down = make(backward);
  make(played);
  // Starting from the end makes each later seek of this tween a step back, while up is rewound to
  // 0 every time and reaches the same position from the front.
  down.Goto(3);
  for (const float at : {2.75f, 1.5f, 1.25f, 0.5f, 0.0f}) {
    down.Goto(at);
    up.Goto(0);
    up.Goto(at);
    EXPECT_FLOAT_EQ(backward, forward) << "at " << at;
  }
  // Goto left the other two tweens paused, so stepping frames moves only played. Goto positions
  // leave out the delay: for 0.5 the world clock has to read 0.75, which is six frames.
  for (const float at : {0.5f, 1.25f, 2.75f}) {
    while (world.time().time < at + 0.25) Frames(1);  // the delay comes first
    up.Goto(at);
    EXPECT_FLOAT_EQ(played, forward) << "stepped to " << at;
  }
}

TEST_F(TweenPlayback, GotoPausesAndReachingTheEndCompletesAtTheNextPlayingUpdate) {
  int completions = 0;
  const TweenHandle tween = TweenOf(value, 10, 1).OnComplete([&completions] { ++completions; });
  tween.Goto(1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 0) << "Goto fires nothing";
  Frames(3);
  EXPECT_EQ(completions, 0) << "paused by Goto";
  // The tween already stands at its end, so one playing frame is enough to fire the callback and,
  // as it was not told to stay, to end it.
  tween.Play();
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenPlayback, DelayWaitsAndReadsTheStartValueWhenItEnds) {
  const TweenHandle tween = TweenOf(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Play(0.25f);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(tween.Elapsed(), 0);
  value = 4;  // the game moves it while the tween waits
  // These two frames use up the 0.5 s delay exactly, so the tween begins here at progress 0. Half
  // a second later it is at 4 + 6 * 0.5 = 7, and Elapsed leaves the delay out.
  Play(0.25f);
  EXPECT_EQ(value, 4) << "starts from the value it finds";
  Play(0.5f);
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenPlayback, UnscaledTweensRunWhileTheTimeScaleIsZero) {
  float scaled = 0, unscaled = 0;
  TweenOf(scaled, 1, 1).SetEase(Ease::Linear);
  TweenOf(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  world.time().timeScale = 0;
  Play(0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  // At double speed 0.25 s adds 0.5 to the scaled tween, which had stood still, but only 0.25 to
  // the other, which was at 0.5.
  world.time().timeScale = 2;
  Play(0.25f);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenPlayback, PauseHoldsAndPlayResumes) {
  const TweenHandle tween = TweenOf(value, 10, 1).SetEase(Ease::Linear);
  Play(0.25f);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  Play(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  tween.Play();
  Play(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenPlayback, KeptTweenRestartsFromItsRecordedStart) {
  value = 2;
  int completions = 0;
  // SetAutoKill(false) keeps the tween active after it completes; otherwise there would be nothing
  // left to restart.
  const TweenHandle tween =
      TweenOf(value, 10, 0.5f).SetAutoKill(false).OnComplete([&completions] { ++completions; });
  Play(1);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsPlaying());
  value = 99;  // the start is not read again
  tween.Restart();
  EXPECT_EQ(value, 2);
  // Overwritten again to show that frames compute from the recorded start 2, not from the
  // variable: halfway gives 2 + 8 * 0.75 = 8.
  value = 99;
  Play(0.25f);
  EXPECT_NEAR(value, 2 + 8 * OutQuad(0.5), 1e-5);
  Play(0.25f);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenPlayback, CompleteOfAnEndlessYoyoEndsOnTheEndValue) {
  for (const float at : {0.25f, 1.25f}) {  // on the way out, on the way back
    value = 0;
    int completions = 0;
    const TweenHandle tween =
        TweenOf(value, 10, 1).SetLoops(kEndless, LoopType::Yoyo).OnComplete([&completions] {
          ++completions;
        });
    Play(at);
    // At 1.25 s the tween is heading back to 0, yet it must land on 10: an endless tween has no
    // last loop whose direction could decide the end.
    tween.Complete();
    EXPECT_EQ(value, 10) << "from " << at;
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
  }
}

}  // namespace
