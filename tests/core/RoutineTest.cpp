/*
 * Checks when coroutines started on a component run, wait and end. A routine runs up to its first
 * wait inside StartCoroutine; from then on World::RunFrame moves it forward, so a test counts
 * frames to know how far it has come. The routines write to lists and counters that they hold by
 * reference, and the tests read those between frames. The rest is about endings: by finishing, by
 * a stop, or with the object that owns them, and whether their memory is given back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameAllocator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitForUnscaledSeconds;
using engine::WaitUntil;
using engine::World;

namespace {

class Owner : public engine::Cloneable<Owner> {};

constexpr float kStep = 0.1f;

// The members are initialised in the order they stand: the object needs the world and the owner
// needs the object, so the order must be kept.
class RoutineTest : public ::testing::Test {
 protected:
  World world;
  GameObject& object = world.CreateObject("owner");
  Owner& owner = object.AddComponent<Owner>();
  std::vector<std::string> steps;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kStep);
  }
};

Routine Waits(std::vector<std::string>& steps) {
  steps.push_back("begin");
  co_await NextFrame();
  steps.push_back("next frame");
  co_await WaitForSeconds(0.25f);
  steps.push_back("after 0.25 s");
}

// The first frame ends NextFrame and starts the 0.25 s wait. Two more frames make 0.2 s, which is
// too little; the third brings 0.3 s and the routine finishes.
TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  owner.StartCoroutine(Waits(steps));
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  Frames(1);
  EXPECT_EQ(steps.back(), "next frame");
  Frames(2);
  EXPECT_EQ(steps.size(), 2u) << "0.2 s of 0.25 s passed";
  Frames(1);
  EXPECT_EQ(steps.back(), "after 0.25 s");
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

// Has no end of its own, so it runs until something stops it. Its wait is as long as one kStep
// frame, so ticks counts the frames in which its clock moved.
Routine Counter(int& ticks, bool unscaled) {
  for (;;) {
    if (unscaled) {
      co_await WaitForUnscaledSeconds(0.1f);
    } else {
      co_await WaitForSeconds(0.1f);
    }
    ++ticks;
  }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileUnscaledOnesGoOn) {
  int scaled = 0, unscaled = 0;
  owner.StartCoroutine(Counter(scaled, false));
  owner.StartCoroutine(Counter(unscaled, true));
  world.time().timeScale = 0;
  Frames(10);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 10);
  world.time().timeScale = 1;
  Frames(3);
  EXPECT_EQ(scaled, 3);
}

TEST_F(RoutineTest, ZeroSecondWaitLastsOneFrame) {
  int ticks = 0;
  // The counter comes in as a parameter, which is kept in the routine's frame; a capture would
  // stay in the lambda object instead.
  auto routine = [](int& t) -> Routine {
    for (;;) {
      co_await WaitForSeconds(0);
      ++t;
    }
  };
  owner.StartCoroutine(routine(ticks));
  // Even a wait of zero seconds suspends. If it went straight on, this loop would never hand
  // control back to StartCoroutine.
  EXPECT_EQ(ticks, 0);
  Frames(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesSilently) {
  struct Case {
    const char* name;
    void (*end)(World&, GameObject&);
    int ticks;  // destruction waits for the end of the frame, so one more step runs
  };
  // One frame has run before each ending, so ticks stands at 1. Deactivation, the object's own or
  // its parent's, stops the routine at once; a destroyed object still gets the next frame, which
  // makes 2.
  const Case cases[] = {
      {"deactivate", [](World&, GameObject& o) { o.SetActive(false); }, 1},
      {"deactivate parent",
       [](World& w, GameObject& o) {
         GameObject& parent = w.CreateObject("parent");
         o.SetParent(&parent);
         parent.SetActive(false);
       },
       1},
      {"destroy", [](World& w, GameObject& o) { w.Destroy(o); }, 2},
  };
  for (const Case& c : cases) {
    World w;
    GameObject& o = w.CreateObject("o");
    Owner& own = o.AddComponent<Owner>();
    int ticks = 0;
    own.StartCoroutine(Counter(ticks, true));
    w.RunFrame(kStep);
    c.end(w, o);
    for (int i = 0; i < 5; ++i) w.RunFrame(kStep);
    EXPECT_EQ(ticks, c.ticks) << c.name;
    EXPECT_EQ(w.routines().RunningCount(), 0u) << c.name;
  }
}

// Deactivation ends the routine and does not merely pause it: a paused one would reach 3 ticks in
// these frames.
TEST_F(RoutineTest, ReactivationDoesNotRevive) {
  int ticks = 0;
  owner.StartCoroutine(Counter(ticks, false));
  object.SetActive(false);
  object.SetActive(true);
  Frames(3);
  EXPECT_EQ(ticks, 0);
}

// The refusal comes before the first step, so not even "begin" is written. The caller learns of it
// from the empty handle and one log line.
TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  engine::LogCapture log;
  object.SetActive(false);
  const engine::RoutineHandle handle = owner.StartCoroutine(Waits(steps));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(log.CountContaining("inactive"), 1u);
}

TEST_F(RoutineTest, StopByHandleLeavesOthersRunning) {
  int a = 0, b = 0;
  const engine::RoutineHandle first = owner.StartCoroutine(Counter(a, false));
  owner.StartCoroutine(Counter(b, false));
  Frames(1);
  owner.StopCoroutine(first);
  owner.StopCoroutine(first);  // a stale handle is harmless
  Frames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  owner.StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(b, 3);
}

// A routine cannot be cut off in the middle of a step, so the first increment after the
// deactivation still happens and the second does not.
Routine StopsItself(Owner& owner, int& after) {
  co_await NextFrame();
  owner.gameObject().SetActive(false);  // ends this very routine at its next wait
  ++after;
  co_await NextFrame();
  ++after;
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
  int after = 0;
  owner.StartCoroutine(StopsItself(owner, after));
  Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

// The condition is not tested inside StartCoroutine: three frames make three tests. In the frame
// that finds it true the routine goes on at once, without waiting for another.
TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrame) {
  int tests = 0;
  bool open = false;
  bool passed = false;
  auto routine = [](int& t, bool& o, bool& p) -> Routine {
    co_await WaitUntil([&t, &o] {
      ++t;
      return o;
    });
    p = true;
  };
  owner.StartCoroutine(routine(tests, open, passed));
  Frames(3);
  EXPECT_EQ(tests, 3);
  open = true;
  Frames(1);
  EXPECT_TRUE(passed);
  EXPECT_EQ(tests, 4);
}

Routine Child(std::vector<std::string>& steps, int depth) {
  steps.push_back("child " + std::to_string(depth));
  co_await NextFrame();
  steps.push_back("child done " + std::to_string(depth));
}

Routine Parent(std::vector<std::string>& steps) {
  steps.push_back("parent");
  co_await Child(steps, 1);
  steps.push_back("parent resumed");
}

// The parent resumes in the same frame in which the child ends, so awaiting a child costs no frame
// of its own.
TEST_F(RoutineTest, AwaitedChildRunsAtOnceAndParentGoesOnWhenItEnds) {
  owner.StartCoroutine(Parent(steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"parent", "child 1"}));
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"parent", "child 1", "child done 1", "parent resumed"}));
}

// Not one level waits for a frame, so the whole chain goes down and comes back within
// StartCoroutine.
Routine Nest(int depth, int& leaves) {
  if (depth == 0) {
    ++leaves;
    co_return;
  }
  co_await Nest(depth - 1, leaves);
}

// If each level resumed the next by an ordinary nested call, 100000 of them could overflow the
// stack.
TEST_F(RoutineTest, DeepChainsOfChildRoutinesUseConstantStack) {
  int leaves = 0;
  owner.StartCoroutine(Nest(100000, leaves));
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

// The parent is suspended on a child that is itself waiting, so both frames are alive when the
// stop comes. Both must be freed by the stop itself, as no frame runs after it.
TEST_F(RoutineTest, StoppingAChainFreesEveryFrame) {
  const std::size_t before = engine::FrameAllocator::LiveBlocks();
  owner.StartCoroutine(Parent(steps));
  EXPECT_GT(engine::FrameAllocator::LiveBlocks(), before);
  owner.StopAllCoroutines();
  EXPECT_EQ(engine::FrameAllocator::LiveBlocks(), before);
}

}  // namespace
