#include "app/AutoplayFinger.hpp"

#include <algorithm>

namespace app {

AutoplayFinger::AutoplayFinger(AutoplayPace pace) : pace_(pace) {
  // A press and its release in one frame would not be a tap the game can see.
  pace_.holdFrames = std::max(pace_.holdFrames, 1);
  pace_.framesBetweenActions = std::max(pace_.framesBetweenActions, 0);
}

bool AutoplayFinger::Step(engine::InputState& input) {
  // The last frame saw the system take the pointer away: the press is over, and
  // lifting it now would reach the game as a release of its own.
  if (down_ && input.pressCancelled()) {
    down_ = false;
    restFrames_ = pace_.framesBetweenActions;
    return false;
  }
  if (down_) {
    if (++heldFrames_ < pace_.holdFrames) return false;
    input.QueuePointerUp(at_);
    down_ = false;
    restFrames_ = pace_.framesBetweenActions;
    return false;
  }
  if (restFrames_ > 0) {
    --restFrames_;
    return false;
  }
  return true;
}

void AutoplayFinger::Press(engine::InputState& input, engine::Vec2 screen) {
  if (down_) return;
  input.QueuePointerDown(screen);
  down_ = true;
  at_ = screen;
  heldFrames_ = 0;
}

}  // namespace app
