#pragma once
// The autoplay player's finger: it presses in one frame and lifts in a later one, at
// the same point, and then rests before it is free again. It only ever queues pointer
// events into the world's input, in screen pixels, as the host would for a real touch,
// and never more than one event per frame. A press the system cancels is over: the
// finger does not lift it, and rests as after a release.

#include "engine/core/Input.hpp"
#include "engine/core/Math.hpp"

namespace app {

struct AutoplayPace {
  int framesBetweenActions = 0;  // rest after each release before the next decision
  int holdFrames = 1;            // frames from the press to the release (at least 1)

  // As fast as the game accepts input: for headless runs and tests.
  static constexpr AutoplayPace Headless() { return {0, 1}; }
  // Slow enough to follow on screen at 60 frames a second.
  static constexpr AutoplayPace Watchable() { return {30, 8}; }
};

class AutoplayFinger {
 public:
  explicit AutoplayFinger(AutoplayPace pace);

  // Advances the finger by one frame: lifts it when the hold is over, or counts the
  // rest down. True when it is free and nothing was queued this frame.
  bool Step(engine::InputState& input);
  // Only while free; the release follows by itself.
  void Press(engine::InputState& input, engine::Vec2 screen);

  bool isDown() const { return down_; }

 private:
  AutoplayPace pace_;
  bool down_ = false;
  engine::Vec2 at_;
  int heldFrames_ = 0;
  int restFrames_ = 0;
};

}  // namespace app
