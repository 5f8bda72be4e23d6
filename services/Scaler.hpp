#pragma once
// A pulse between two scales: from `fromScale` to `toScale` in `duration`, then back,
// for as long as it is enabled. Runs on game time, so it holds still while paused.
// A zoom button on the same object switches it off for good when pressed.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "services/PulseSwitch.hpp"

class Scaler : public engine::Cloneable<Scaler>, public PulseSwitch {
 public:
  engine::Vec3 fromScale;
  engine::Vec3 toScale;
  float duration = 1;  // seconds of one half of the pulse
  // Switched on when it starts.
  bool enableAnimate = false;

  void SetEnableAnimate(bool isEnable) override { enableAnimate = isEnable; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0;
};
