// What a frame sees of the events queued before it, above all of a cancel: the system
// taking a held pointer away is no release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.hpp"

namespace {

enum class Ev { Down, Up, Cancel, Move };

struct Seen {
  bool down, up, held, cancelled;
};

// Each event moves x on by 10, so no two positions in a batch are the same. A cancel takes a step
// too but carries no position.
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
    // A fresh input for each case, so no held pointer leaks from one row into the next.
    engine::InputState input;
    Queue(input, c.earlier);
    // The earlier batch gets a frame of its own, so its press is old news by the next one: the row
    // with a press held from before expects down to be false.
    input.BeginFrame();
    Queue(input, c.batch);
    input.BeginFrame();
    // Down and up are not exclusive: a tap that fits into one frame reports both, with held
    // already false.
    EXPECT_EQ(input.pointerDown(), c.seen.down);
    EXPECT_EQ(input.pointerUp(), c.seen.up);
    EXPECT_EQ(input.pointerHeld(), c.seen.held);
    EXPECT_EQ(input.pointerCancelled(), c.seen.cancelled);
    // A frame with nothing queued. The cancel must be gone, while held carries over: a press made
    // after a cancel in the same batch is still held here.
    input.BeginFrame();
    EXPECT_FALSE(input.pointerCancelled()) << "only for the frame it came in";
    EXPECT_EQ(input.pointerHeld(), c.seen.held);
  }
}

TEST(InputStateTest, ACancelKeepsThePointerWhereItWas) {
  engine::InputState input;
  input.QueuePointerDown({40, 50});
  input.QueuePointerMove({60, 70});
  input.QueuePointerCancel();
  input.BeginFrame();
  // The place of the last move, not of the press at 40, 50: a cancel brings no position of its
  // own, and the one known before it must survive.
  EXPECT_EQ(input.pointerPosition().x, 60);
  EXPECT_EQ(input.pointerPosition().y, 70);
}

}  // namespace
