#pragma once
// One step when a direction is pushed, then, while it stays held, another after a
// first delay and one every interval after that: the pace of a held D-pad or stick.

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
  // The repeated steps that fall due as the direction stays held `seconds` longer.
  int Advance(double seconds) {
    if (!held_) return 0;
    heldFor_ += seconds;
    int steps = 0;
    while (heldFor_ >= nextStepAt_) {
      ++steps;
      nextStepAt_ += kInterval;
    }
    return steps;
  }

 private:
  bool held_ = false;
  double heldFor_ = 0;
  double nextStepAt_ = kFirstDelay;
};

}  // namespace engine
