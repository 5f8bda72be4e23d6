#include <gtest/gtest.h>

#include "engine/sdl/FrameClock.hpp"

namespace {

TEST(FrameClockTest, AStallMovesTheGameByOneLongStepAtMost) {
  struct Case {
    double measured, step;
  };
  const Case cases[] = {{1.0 / 60, 1.0 / 60}, {0.04, 0.04}, {0.2, 1.0 / 20}, {30.0, 1.0 / 20}, {-0.01, 0.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(engine::FrameClock::Clamp(c.measured), c.step) << c.measured;
}

TEST(FrameClockTest, TheFirstStepIsANormalFrame) {
  engine::FrameClock clock(60, true);
  EXPECT_DOUBLE_EQ(clock.NextStep(), engine::FrameClock::kFirstStep);
  clock.Resume();
  EXPECT_DOUBLE_EQ(clock.NextStep(), engine::FrameClock::kFirstStep) << "after coming back";
  EXPECT_FALSE(clock.pacing()) << "vsync holds frames back";
  EXPECT_TRUE(engine::FrameClock(0, false).pacing());
  EXPECT_DOUBLE_EQ(engine::FrameClock(0, false).framePeriod(), 1.0 / 60) << "unknown rate";
}

// Frames that present nothing return at once whatever the display does; they must not
// be taken for a vsync that does not wait, or the log would say so and vsync be paced twice.
TEST(FrameClockTest, FramesThatPresentNothingAreNotTakenForADisplayThatDoesNotWait) {
  for (const bool presented : {false, true}) {
    engine::FrameClock clock(50, true);  // a quick frame is one under 10 ms
    for (int frame = 0; frame < 60; ++frame) {
      clock.NextStep();
      clock.EndFrame(presented);
    }
    EXPECT_EQ(clock.pacing(), presented) << (presented ? "quick presents" : "nothing presented");
  }
}

}  // namespace
