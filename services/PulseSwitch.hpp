#pragma once
// A pulse that runs on its own on a button's object (the two-scale pulse that draws the
// eye to a button is one). Pressing a zoom button on the same object switches it off
// for good, so the press animation never fights it.

class PulseSwitch {
 public:
  virtual ~PulseSwitch() = default;
  virtual void SetEnableAnimate(bool isEnable) = 0;
};
