// TweenSequence: where placed tweens start, callbacks in one pass, loops, restart, pause.

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "tests/tween/TweenTestSupport.hpp"

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;
using Lines = std::vector<std::string>;

namespace {

// Sequences are built from linear tweens on plain floats, so the value at a given time tells where
// a tween was placed and how far it has run. Callbacks made with Note append to the fixture's log,
// and comparing the whole log checks order and repeats together. Time moves in one of two ways:
// Goto seeks a sequence directly, while Play, Frames and RunFrame pass through the world's update.
// Playback settings and placements are made before the first update, because a started sequence
// refuses new children.
class TweenSequence : public tween_test::TweenFixture {
 protected:
  float value = 0;

  // Linear easing makes the expected values simple fractions of time; the target is held by
  // reference and must outlive the tween.
  TweenHandle Linear(float& target, float end, float duration) {
    return TweenOf(target, end, duration).SetEase(Ease::Linear);
  }
};

TEST_F(TweenSequence, PlacementsGiveStartTimes) {
  enum class Op { Append, Join, Insert, Interval, Prepend };
  struct Step {
    Op op;
    float seconds;  // the tween's duration, or the interval
    float at = 0;   // Insert only
    float delay = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // Holds one entry per tween, none for intervals, and includes the tween's own delay.
    std::vector<float> starts;  // when each placed tween begins moving
    float duration;
  };
  const std::vector<Case> cases = {
      {"appends chain", {{Op::Append, 0.5f}, {Op::Append, 0.25f}}, {0, 0.5f}, 0.75f},
      {"join starts with the last placed",
       {{Op::Append, 0.5f}, {Op::Append, 0.5f}, {Op::Join, 0.25f}},
       {0, 0.5f, 0.5f},
       1},
      {"insert leaves the end alone",
       {{Op::Append, 1}, {Op::Insert, 0.25f, 0.25f}, {Op::Append, 0.25f}},
       {0, 0.25f, 1},
       1.25f},
      {"join follows an insert",
       {{Op::Append, 0.5f}, {Op::Insert, 0.25f, 1}, {Op::Join, 0.5f}},
       {0, 1, 1},
       1.5f},
      {"insert past the end extends it", {{Op::Insert, 0.25f, 2}}, {2}, 2.25f},
      {"interval then append", {{Op::Interval, 0.5f}, {Op::Append, 0.25f}}, {0.5f}, 0.75f},
      {"trailing interval", {{Op::Append, 0.25f}, {Op::Interval, 0.5f}}, {0}, 0.75f},
      {"prepend shifts everything",
       {{Op::Append, 0.5f}, {Op::Append, 0.25f}, {Op::Prepend, 0.25f}},
       {0.25f, 0.75f},
       1},
      {"a delay is part of the placed tween",
       {{Op::Append, 0.25f, 0, 0.25f}, {Op::Append, 0.25f}},
       {0.25f, 0.5f},
       0.75f},
  };
  for (const Case& c : cases) {
    // Sized once, before any tween is made, because the tweens refer to the elements and a growing
    // vector would move them. Intervals leave spare entries at the end.
    std::vector<float> values(c.steps.size(), 0);
    std::vector<float> durations;
    const SequenceHandle sequence = tweens.Sequence();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      if (s.op == Op::Interval || s.op == Op::Prepend) {
        s.op == Op::Interval ? sequence.AppendInterval(s.seconds) : sequence.PrependInterval(s.seconds);
        continue;
      }
      // The count of durations so far is the index of this tween, so values, durations and starts
      // line up even when an interval comes first.
      const TweenHandle tween = Linear(values[durations.size()], 1, s.seconds).SetDelay(s.delay);
      durations.push_back(s.seconds);
      if (s.op == Op::Append) sequence.Append(tween);
      if (s.op == Op::Join) sequence.Join(tween);
      if (s.op == Op::Insert) sequence.Insert(s.at, tween);
    }
    EXPECT_FLOAT_EQ(sequence.Duration(), c.duration) << c.name;
    ASSERT_EQ(durations.size(), c.starts.size()) << c.name;
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      // Halfway through its duration a linear tween from 0 to 1 shows 0.5 only if its start is
      // right. In the prepend case the first tween starts at 0.25 and lasts 0.5, so the seek goes
      // to 0.5. Some cases also seek backwards from one tween to the next.
      sequence.Goto(c.starts[i] + durations[i] / 2);
      EXPECT_FLOAT_EQ(values[i], 0.5f) << c.name << ", tween " << i;
    }
    // Ends the tweens while the vector they write to still exists.
    sequence.Kill();
  }
}

TEST_F(TweenSequence, CallbacksFireOncePerPassInOrderWhateverTheStep) {
  struct Case {
    const char* name;
    LoopType loops;
    float step;
    Lines expected;
  };
  // Times are 0, 0.25, 0.5, 0.5, 1.5 and 1.5. Ties keep the order of placing, and the tween's own
  // completion comes before the callback appended at its end.
  const Lines pass = {"zero", "a", "b", "c", "tween", "end"};
  // The way back repeats the callbacks in reverse, but not the child's OnComplete, so "tween" is
  // absent.
  const Lines back = {"end", "c", "b", "a", "zero"};
  const auto join = [](std::vector<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Two passes last 3 seconds. A step of 10 covers them in one update, while 0.375 crosses some
  // callbacks between frames, and the log must be the same either way.
  const std::vector<Case> cases = {
      {"one big step", LoopType::Restart, 10, join({pass, pass, {"complete"}})},
      {"small steps", LoopType::Restart, 0.125f, join({pass, pass, {"complete"}})},
      {"steps across callbacks", LoopType::Restart, 0.375f, join({pass, pass, {"complete"}})},
      {"yoyo, one big step", LoopType::Yoyo, 10, join({pass, back, {"complete"}})},
      {"yoyo, small steps", LoopType::Yoyo, 0.125f, join({pass, back, {"complete"}})},
  };
  for (const Case& c : cases) {
    log.clear();
    float unused = 0;
    tweens.Sequence()
        .InsertCallback(0.5f, Note("b"))
        .InsertCallback(0.25f, Note("a"))
        .Append(Linear(unused, 1, 1).OnComplete(Note("tween")))  // 0.5 to 1.5
        .InsertCallback(0.5f, Note("c"))                         // same time as b, placed later
        .InsertCallback(0, Note("zero"))
        .AppendCallback(Note("end"))
        .SetLoops(2, c.loops)
        .OnComplete(Note("complete"));
    // The smallest step needs about 24 frames; the limit of 100 ends the loop if "complete" is
    // never logged.
    for (int frame = 0; frame < 100 && (log.empty() || log.back() != "complete"); ++frame)
      world.RunFrame(c.step);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(TweenSequence, ChildReadsItsStartWhenReachedAndRestartReappliesIt) {
  value = 1;
  float other = 0;
  const SequenceHandle sequence = tweens.Sequence()
                                      .Append(Linear(other, 1, 0.5f))
                                      .Append(Linear(value, 3, 0.5f))
                                      .AppendCallback(Note("done"))
                                      .SetAutoKill(false);
  Play(0.25f);
  value = 2;  // changed before the sequence reaches the tween
  // The sequence is now at 0.75, halfway through the second tween: from 2 to 3 that is 2.5. A
  // start read when the tween was made would have been 1 and given 2.
  Play(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f) << "started from 2";
  Play(0.25f);
  EXPECT_EQ(value, 3);
  EXPECT_TRUE(sequence.IsComplete());
  EXPECT_TRUE(sequence.IsActive());

  value = 50;
  other = 50;
  // Needs SetAutoKill(false) above, since otherwise the completed sequence would be gone. Restart
  // writes the start values at once, without waiting for a frame.
  sequence.Restart();
  EXPECT_EQ(value, 2) << "back to the recorded start, not read again";
  EXPECT_EQ(other, 0);
  Play(1);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(log, (Lines{"done", "done"}));
}

TEST_F(TweenSequence, PauseHoldsTweensAndCallbacks) {
  const SequenceHandle sequence =
      tweens.Sequence().Append(Linear(value, 1, 1)).InsertCallback(0.5f, Note("half"));
  Play(0.25f);
  sequence.Pause();
  // The fixture's Play passes a second of world time; only sequence.Play() below resumes the
  // sequence, which goes on from 0.25.
  Play(1);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_TRUE(log.empty());
  sequence.Play();
  Play(0.25f);
  EXPECT_EQ(log, (Lines{"half"}));
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenSequence, OverlappingTweensOfOneValueSeekTheSameBothWays) {
  value = 1;
  const SequenceHandle sequence =
      tweens.Sequence().Append(Linear(value, 1.3f, 0.1f)).Append(Linear(value, 1, 0.1f)).SetAutoKill(false);
  // The second tween reads its start here, 1.3, as the first one left it.
  sequence.Goto(0.2f);  // both children have started: their start values are known
  for (const float at : {0.15f, 0.05f, 0.1f, 0.0f}) {
    sequence.Goto(0.2f);
    // Seeking back from 0.2 to 0.05 touches both tweens, and the earlier one has to write last.
    // Otherwise value would stay at 1.3, the start of the second, instead of 1.15.
    sequence.Goto(at);
    const float fromEnd = value;
    sequence.Goto(0);
    sequence.Goto(at);
    EXPECT_FLOAT_EQ(value, fromEnd) << "at " << at;
  }
  sequence.Goto(0.15f);
  EXPECT_NEAR(value, 1.15f, 1e-5);
  sequence.Goto(0.05f);
  EXPECT_NEAR(value, 1.15f, 1e-5);
  sequence.Goto(0);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenSequence, TheSequenceAloneDrivesItsChildren) {
  const TweenHandle child = Linear(value, 1, 1);
  const SequenceHandle sequence = tweens.Sequence().Append(child);
  // Once placed, a child no longer counts as an active tween of its own.
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  sequence.Pause();
  Play(0.5f);
  EXPECT_EQ(value, 0) << "not advanced on its own";

  const engine::LogCapture capture;
  // Each of these three calls is refused with one message and leaves the child as it was.
  child.Kill();
  child.Pause();
  child.SetLoops(3);
  EXPECT_TRUE(child.IsActive());
  EXPECT_EQ(capture.CountContaining("belongs to a sequence"), 3u);
  sequence.Play();
  Play(1);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(child.IsActive()) << "dies with its sequence";
}

TEST_F(TweenSequence, RefusesChangesOnceStartedAndTweensAlreadyUsed) {
  const SequenceHandle sequence = tweens.Sequence().Append(Linear(value, 1, 1));
  // One update is enough to start the sequence and close it to further placing.
  Frames(1);
  float late = 0;
  const TweenHandle tween = Linear(late, 1, 1);
  const engine::LogCapture capture;
  sequence.Append(tween);
  // The first Append here is accepted, since the refusal above left the tween free; the second is
  // refused. That makes two refusals in total.
  tweens.Sequence().Append(tween).Append(tween);  // a second placing of the same tween
  EXPECT_EQ(capture.CountContaining("refused"), 2u);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1);
}

TEST_F(TweenSequence, KillWithCompleteFiresTheRestInOrder) {
  const SequenceHandle sequence = tweens.Sequence()
                                      .AppendCallback(Note("first"))
                                      .Append(Linear(value, 1, 1))
                                      .AppendCallback(Note("second"))
                                      .AppendInterval(1)
                                      .AppendCallback(Note("third"))
                                      .OnComplete(Note("complete"));
  Play(0.5f);
  // At 0.5 "first" has already run and must not repeat. Completing carries value to its end and
  // runs what remains in time order, including the callback after the interval.
  sequence.Kill(true);
  EXPECT_EQ(log, (Lines{"first", "second", "third", "complete"}));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace

namespace {

// Starts such as 0.1 * 2 are not exact in float: the child ending last must still
// complete with the sequence, whatever the rounding of its end.
TEST_F(TweenSequence, AChildEndingLastCompletesWithTheSequenceWhateverItsEndRoundsTo) {
  for (int count = 1; count <= 8; ++count) {
    SCOPED_TRACE(count);
    log.clear();
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    SequenceHandle sequence = tweens.Sequence();
    for (int i = 0; i < count; ++i) {
      // Child i ends at i * 0.1 + 0.5, so each count puts a different rounded sum at the
      // sequence's end. With eight children the last one ends at about 1.2, well inside the 2
      // seconds played.
      sequence.Insert(
          static_cast<float>(i) * 0.1f,
          Linear(values[static_cast<std::size_t>(i)], 1, 0.5f).OnComplete(Note(std::to_string(i))));
    }
    Play(2);
    // Exactly one completion per child: a lost last child or a repeated one changes the size.
    ASSERT_EQ(log.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(log.back(), std::to_string(count - 1));
    EXPECT_EQ(values.back(), 1);
  }
}

}  // namespace
