#pragma once
// A one-shot pop: grows its object to `scaleAmount` and then removes it. Runs on
// unscaled time, so a pop shown as the game pauses still finishes and goes.

#include "engine/core/Component.hpp"

class ComboAnimation : public engine::Cloneable<ComboAnimation> {
 public:
  float duration = 1;  // seconds
  float scaleAmount = 1.2f;

 protected:
  void Start() override;
};
