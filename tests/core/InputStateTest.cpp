// What a frame sees of the events queued before it, above all of a cancel: the system
// taking a held pointer away is no release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.hpp"

namespace {

enum class Ev { Down, Up, Cancel, Move };

// What one frame reports: down and up say that a press or a release came in this frame's batch,
// held is the state after the batch's last event. So down and up can both be true with held false,
// as after a tap that falls within one frame.
struct Seen {
  bool down, up, held, cancelled;
};

// Queues the events without starting a frame; the caller runs BeginFrame to make them visible.
// Each event moves x on by 10, a cancel too although it carries no position, and every call starts
// again from 10.
void Queue(engine::InputState& input, const std::vector<Ev>& events) {
  float x = 0;
  for (const Ev event : events) {
    x += 10;
    switch (event) {
      case Ev::Down: input.QueuePointerDown({x, 1}); break;
      case Ev::Up: input.QueuePointerUp({x, 1}); break;
      case Ev::Cancel: input.QueuePointerCancel(); break;
      case Ev::Move: input.QueuePointerMove({x, 1}); break;
    }
  }
}

TEST(InputStateTest, ACancelEndsTheHeldPointerWithoutARelease) {
  struct Case {
    std::string name;
    std::vector<Ev> earlier;  // an earlier frame's batch
    std::vector<Ev> batch;
    Seen seen;
  };
  // In the release-then-cancel row the first press gives up, the second is cancelled, and held
  // ends false. In the cancel-then-press row the old press gives cancelled and the new one down,
  // so held ends true while up stays false: the cancel must not pass for a release.
  const Case cases[] = {
      {"press and cancel in one frame", {}, {Ev::Down, Ev::Cancel}, {true, false, false, true}},
      {"cancel of a press held from before", {Ev::Down}, {Ev::Move, Ev::Cancel}, {false, false, false, true}},
      {"a release, then a press that is cancelled",
       {},
       {Ev::Down, Ev::Up, Ev::Down, Ev::Cancel},
       {true, true, false, true}},
      {"a cancel, then a new press", {Ev::Down}, {Ev::Cancel, Ev::Down}, {true, false, true, true}},
      {"a cancel with nothing held means nothing", {}, {Ev::Cancel}, {false, false, false, false}},
      {"nor after a release", {}, {Ev::Down, Ev::Up, Ev::Cancel}, {true, true, false, false}},
      {"a plain tap is no cancel", {}, {Ev::Down, Ev::Up}, {true, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::InputState input;
    Queue(input, c.earlier);
    // Takes in the earlier batch in a frame of its own, so that its press is already held and its
    // down no longer counts in the frame checked below.
    input.BeginFrame();
    Queue(input, c.batch);
    input.BeginFrame();
    EXPECT_EQ(input.pointerDown(), c.seen.down);
    EXPECT_EQ(input.pointerUp(), c.seen.up);
    EXPECT_EQ(input.pointerHeld(), c.seen.held);
    EXPECT_EQ(input.pointerCancelled(), c.seen.cancelled);
    // A frame with nothing queued: cancelled has to clear by itself, while held carries on from
    // the frame before.
    input.BeginFrame();
    EXPECT_FALSE(input.pointerCancelled()) << "only for the frame it came in";
    EXPECT_EQ(input.pointerHeld(), c.seen.held);
  }
}

// A cancel brings no coordinates, so the frame reports the last move, (60, 70), and neither the
// press point nor the origin.
TEST(InputStateTest, ACancelKeepsThePointerWhereItWas) {
  engine::InputState input;
  input.QueuePointerDown({40, 50});
  input.QueuePointerMove({60, 70});
  input.QueuePointerCancel();
  input.BeginFrame();
  EXPECT_EQ(input.pointerPosition().x, 60);
  EXPECT_EQ(input.pointerPosition().y, 70);
}

// Events of several fingers, as a touch screen sends them: the first one down holds the
// press and is the only one heard until it lifts or the press is cancelled.
TEST(InputStateTest, ThePointerThatWentDownFirstHoldsThePressUntilItLifts) {
  enum class Kind { Down, Move, Up, Cancel };
  // For a Cancel the pointer and x are fillers: the loop passes neither on, since a cancel names
  // no finger.
  struct Event {
    Kind kind;
    engine::PointerId pointer;
    float x;
  };
  struct Frame {
    std::vector<Event> events;
    Seen seen;
    float x;  // the position the frame reports
  };
  struct Case {
    std::string name;
    std::vector<Frame> frames;
  };
  // In the first row the moves put finger 2 at 30 and then finger 1 at 15, and the frame reports
  // 15, the holder's place. In the last row finger 2 holds, so finger 1's press and lift at 30 go
  // unheard; finger 2's lift at 21 gives up and the position.
  const Case cases[] = {
      {"a second finger down, moving and up while the first holds",
       {{{{Kind::Down, 1, 10}}, {true, false, true, false}, 10},
        {{{Kind::Down, 2, 20}}, {false, false, true, false}, 10},
        {{{Kind::Move, 2, 30}, {Kind::Move, 1, 15}}, {false, false, true, false}, 15},
        {{{Kind::Up, 2, 30}}, {false, false, true, false}, 15},
        {{{Kind::Up, 1, 16}}, {false, true, false, false}, 16}}},
      {"the first lifts while the second is down: the second's lift means nothing",
       {{{{Kind::Down, 1, 10}, {Kind::Down, 2, 20}}, {true, false, true, false}, 10},
        {{{Kind::Up, 1, 11}}, {false, true, false, false}, 11},
        {{{Kind::Up, 2, 20}}, {false, false, false, false}, 11}}},
      {"after a cancel the second finger's lift means nothing",
       {{{{Kind::Down, 1, 10}, {Kind::Down, 2, 20}}, {true, false, true, false}, 10},
        {{{Kind::Cancel, 0, 0}, {Kind::Up, 2, 20}}, {false, false, false, true}, 10}}},
      {"with nothing held another finger presses afresh",
       {{{{Kind::Down, 1, 10}, {Kind::Up, 1, 10}}, {true, true, false, false}, 10},
        {{{Kind::Down, 2, 20}}, {true, false, true, false}, 20},
        {{{Kind::Down, 1, 30}, {Kind::Up, 1, 30}, {Kind::Up, 2, 21}}, {false, true, false, false}, 21}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One input state serves all frames of a case, because which finger holds the press must carry
    // over from frame to frame.
    engine::InputState input;
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      const Frame& frame = c.frames[f];
      for (const Event& event : frame.events) {
        switch (event.kind) {
          case Kind::Down: input.QueuePointerDown({event.x, 1}, event.pointer); break;
          case Kind::Move: input.QueuePointerMove({event.x, 1}, event.pointer); break;
          case Kind::Up: input.QueuePointerUp({event.x, 1}, event.pointer); break;
          case Kind::Cancel: input.QueuePointerCancel(); break;
        }
      }
      input.BeginFrame();
      EXPECT_EQ(input.pointerDown(), frame.seen.down);
      EXPECT_EQ(input.pointerUp(), frame.seen.up);
      EXPECT_EQ(input.pointerHeld(), frame.seen.held);
      EXPECT_EQ(input.pointerCancelled(), frame.seen.cancelled);
      EXPECT_EQ(input.pointerPosition().x, frame.x);
    }
  }
}

}  // namespace
