#pragma once
// One step when a direction is pushed, then, while it stays held, another after a
// first delay and one every interval after that: the pace of a held D-pad or stick.
// A frame brings one step at most: after a long frame (the machine stalled) the aim
// moves on by one column, not by all the steps the stall would have held.

namespace engine {

class HeldRepeat {
 public:
  static constexpr double kFirstDelay = 0.4;
  static constexpr double kInterval = 0.15;

  bool held() const { return held_; }
  void Push() {
    held_ = true;
    heldFor_ = 0;
    nextStepAt_ = kFirstDelay;
  }
  void Release() { held_ = false; }
  // Whether a repeated step falls due as the direction stays held `seconds` longer.
  bool Advance(double seconds) {
    if (!held_) return false;
    heldFor_ += seconds;
    if (heldFor_ < nextStepAt_) return false;
    nextStepAt_ += kInterval;
    if (nextStepAt_ <= heldFor_) nextStepAt_ = heldFor_ + kInterval;  // fell behind: start the pace again
    return true;
  }

 private:
  bool held_ = false;
  double heldFor_ = 0;
  double nextStepAt_ = kFirstDelay;
};

}  // namespace engine
