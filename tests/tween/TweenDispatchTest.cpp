// Callbacks that change tweens while the manager is running them.

#include <string>
#include <vector>

#include "tests/tween/TweenTestSupport.hpp"

using engine::Ease;
using engine::SequenceHandle;
using engine::TweenHandle;
using tween_test::kStep;
using Lines = std::vector<std::string>;

namespace {

// Completion callbacks and sequence callbacks here kill, create, restart or complete tweens while
// the manager is still going through its list. The tests pin down the rule that a tween made or
// restarted during an update first advances in the next frame, and that a killed one gets no
// further callback. Handles are captured by reference because they are assigned, or their list
// filled, after the callback is written; the callbacks run only once frames pass.
class TweenDispatch : public tween_test::TweenFixture {
 protected:
  float values[12] = {};
};

TEST_F(TweenDispatch, KillingLaterTweensDropsOnlyThoseAndRunsNothingTwice) {
  constexpr int kCount = 10;
  std::vector<TweenHandle> handles;
  std::vector<int> completions(kCount, 0);
  for (int i = 0; i < kCount; ++i) {
    handles.push_back(TweenOf(values[i], 1, kStep).OnComplete([this, i, &handles, &completions] {
      ++completions[i];
      log.push_back(std::to_string(i));
      // Callbacks 0, 3 and 6 kill 1, 4 and 7 before their turn, while 9 has no next one. That
      // leaves 0, 2, 3, 5, 6, 8 and 9.
      if (i % 3 == 0 && i + 1 < kCount) handles[i + 1].Kill();  // the next one in the list
      handles[i].Kill(true);  // itself, while completing: nothing more happens
    }));
  }
  // All tweens last one step, so the first frame completes them and the second shows that nothing
  // runs again.
  Frames(2);
  Lines expected;
  for (int i = 0; i < kCount; ++i) {
    if (i % 3 != 1) expected.push_back(std::to_string(i));
  }
  EXPECT_EQ(log, expected);
  for (int i = 0; i < kCount; ++i) EXPECT_LE(completions[i], 1) << i;
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenDispatch, ATweenMadeInTheSlotOfOneKilledThisUpdateWaitsForTheNextFrame) {
  float replacement = 0;
  TweenHandle victim;
  TweenOf(values[0], 1, kStep).OnComplete([&] {
    victim.Kill();
    // The new tween can take the victim's place, later in the list being walked, and must still
    // not advance in this update.
    TweenOf(replacement, 1, 1).SetEase(Ease::Linear);
  });
  victim = TweenOf(values[1], 1, 1);
  Frames(1);
  EXPECT_EQ(replacement, 0);
  EXPECT_EQ(values[1], 0) << "killed before its turn";
  Frames(1);
  EXPECT_FLOAT_EQ(replacement, kStep);
}

TEST_F(TweenDispatch, ATweenRestartedDuringTheUpdateWaitsForTheNextFrame) {
  int keptRuns = 0;
  TweenHandle kept;
  TweenOf(values[0], 1, 2 * kStep).OnComplete([&] { kept.Restart(); });
  kept = TweenOf(values[1], 1, kStep).SetAutoKill(false).OnComplete([&keptRuns] { ++keptRuns; });
  Frames(1);
  EXPECT_EQ(keptRuns, 1);
  Frames(1);  // the first tween restarts the kept one, which comes later in the list
  // The restart has put the start value back. Had the kept tween advanced in the same update, it
  // would already be at 1 with a second run counted.
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(keptRuns, 1);
  Frames(1);
  EXPECT_EQ(values[1], 1);
  EXPECT_EQ(keptRuns, 2);
}

TEST_F(TweenDispatch, RestartInOnCompleteKeepsTheTweenPlaying) {
  int runs = 0;
  TweenHandle tween;
  tween = TweenOf(values[0], 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    if (++runs < 3) tween.Restart();
  });
  Play(0.25f);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(tween.IsPlaying()) << "restarted, so not auto-killed";
  EXPECT_EQ(values[0], 0) << "restart shows the start value";
  Frames(1);
  EXPECT_FLOAT_EQ(values[0], 0.5f) << "restarted inside the update: advances from the next frame";
  // Half of the second run is left, then the third takes 0.25 seconds; the third completion does
  // not restart, so the tween ends.
  Play(0.5f);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenDispatch, ASequenceKilledByItsOwnCallbackStopsThere) {
  SequenceHandle sequence;
  sequence = tweens.Sequence()
                 .InsertCallback(0.25f, Note("a"))
                 .InsertCallback(0.5f,
                                 [this, &sequence] {
                                   log.push_back("b");
                                   sequence.Kill();
                                 })
                 .InsertCallback(0.75f, Note("c"))
                 .Insert(0, TweenOf(values[0], 1, 1))
                 .OnComplete(Note("complete"));
  // One step passes the whole sequence, so the kill has to stop a walk that still has "c" and the
  // completion ahead of it.
  world.RunFrame(5);
  EXPECT_EQ(log, (Lines{"a", "b"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenDispatch, ACallbackCompletingItsSequenceFiresTheRestOnce) {
  SequenceHandle sequence;
  sequence = tweens.Sequence()
                 .InsertCallback(0.25f,
                                 [this, &sequence] {
                                   log.push_back("a");
                                   // Runs "b", "c" and the completion from inside the callback;
                                   // the outer walk must then not run them a second time.
                                   sequence.Complete();
                                 })
                 .InsertCallback(0.5f, Note("b"))
                 .InsertCallback(1, Note("c"))
                 .OnComplete(Note("complete"));
  Play(0.5f);
  Play(1);
  EXPECT_EQ(log, (Lines{"a", "b", "c", "complete"}));
}

}  // namespace
