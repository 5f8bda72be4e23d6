/*
 * Drives app::AutoplayFinger against a bare engine::InputState, with no game behind it. Step
 * advances the finger and tells whether it is free, Press queues a touch, and BeginFrame turns
 * what was queued into the pointerDown or pointerUp of that frame. The tests check the rhythm of
 * presses, the place of the release and a press that gets cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayFinger.hpp"

namespace {

struct Frame {
  bool down = false;
  bool up = false;
};

// Presses whenever the finger is free, for `frames` frames, as the input sampling at
// the start of each frame would see it.
std::vector<Frame> PressWheneverFree(app::AutoplayPace pace, int frames) {
  app::AutoplayFinger finger(pace);
  engine::InputState input;
  std::vector<Frame> seen;
  for (int i = 0; i < frames; ++i) {
    // Step has to run in each frame, also while the finger is down, because it is Step that lifts
    // it.
    if (finger.Step(input)) finger.Press(input, {100, 200});
    input.BeginFrame();
    seen.push_back({input.pointerDown(), input.pointerUp()});
  }
  return seen;
}

std::vector<int> FramesWhere(const std::vector<Frame>& frames, bool Frame::*flag) {
  std::vector<int> where;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].*flag) where.push_back(static_cast<int>(i));
  }
  return where;
}

TEST(AutoplayFingerTest, PressesAndReleasesInSeparateFramesAtItsPace) {
  struct Case {
    std::string name;
    app::AutoplayPace pace;
    std::vector<int> downs;
    std::vector<int> ups;
  };
  // A pace gives the rest first and the hold second: {2, 3} goes down in frame 0 and up in frame
  // 3, rests through frames 4 and 5 and goes down again in frame 6.
  const Case cases[] = {
      {"headless: down, up, down, ...", app::AutoplayPace::Headless(), {0, 2, 4, 6}, {1, 3, 5, 7}},
      {"held three frames, rest two", {2, 3}, {0, 6}, {3}},
      {"a hold of zero still releases a frame later", {0, 0}, {0, 2, 4, 6}, {1, 3, 5, 7}},
      {"a negative rest counts as none", {-5, 1}, {0, 2, 4, 6}, {1, 3, 5, 7}},
  };
  for (const Case& c : cases) {
    const std::vector<Frame> frames = PressWheneverFree(c.pace, 8);
    EXPECT_EQ(FramesWhere(frames, &Frame::down), c.downs) << c.name;
    EXPECT_EQ(FramesWhere(frames, &Frame::up), c.ups) << c.name;
  }
}

TEST(AutoplayFingerTest, ReleasesWhereItPressed) {
  app::AutoplayFinger finger(app::AutoplayPace::Headless());
  engine::InputState input;
  ASSERT_TRUE(finger.Step(input));
  finger.Press(input, {321, 654});
  input.BeginFrame();
  EXPECT_TRUE(finger.isDown());
  finger.Press(input, {1, 1});  // ignored while down
  EXPECT_FALSE(finger.Step(input));
  input.BeginFrame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition().x, 321);
  EXPECT_EQ(input.pointerPosition().y, 654);
}

TEST(AutoplayFingerTest, APressTheSystemCancelsIsNeverLifted) {
  app::AutoplayFinger finger({0, 3});
  engine::InputState input;
  ASSERT_TRUE(finger.Step(input));
  finger.Press(input, {100, 200});
  input.BeginFrame();
  input.QueuePointerCancel();
  EXPECT_FALSE(finger.Step(input));
  input.BeginFrame();
  // The hold of three frames would end with a lift in frame 3, which is the second round of this
  // loop, so four rounds run past it.
  for (int frame = 0; frame < 4; ++frame) {
    finger.Step(input);
    EXPECT_FALSE(finger.isDown()) << frame;
    input.BeginFrame();
    EXPECT_FALSE(input.pointerUp()) << frame;
  }
}

}  // namespace
