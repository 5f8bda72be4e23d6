#pragma once
// Wobbles its object about z to draw the eye: a quarter swing to one side, a rest, a
// full swing to the other side, a rest, and back to upright, over and over. Runs on
// game time, so it holds still while the game is paused.

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class UIShaker : public engine::Cloneable<UIShaker> {
 public:
  float duration = 0.3f;   // seconds of a quarter swing
  float alpha = 30;        // degrees to either side
  float delayTime = 0.3f;  // seconds of rest at each end
  bool enableAnimate = true;
  float preDelay = 0;  // seconds before the first swing after each activation

 protected:
  // Every activation starts the wobble afresh; deactivation leaves the angle as it is.
  void OnEnable() override;

 private:
  engine::Routine Shake();
  engine::Routine Turn(float from, float to, float length);
};
