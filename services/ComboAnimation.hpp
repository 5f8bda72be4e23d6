#pragma once
// A one-shot pop: grows its object to `scaleAmount` and then removes it. Runs on
// unscaled time, so a pop shown as the game pauses still finishes and goes. With a
// `fadeAmount` under 1 its sprite also fades to that opacity on the way, so it flares
// out instead of vanishing at full strength.

#include "engine/core/Component.hpp"

class ComboAnimation : public engine::Cloneable<ComboAnimation> {
 public:
  float duration = 1;  // seconds
  float scaleAmount = 1.2f;
  float fadeAmount = 1;  // opacity of the sprite at the end, as a fraction of its own

 protected:
  void Start() override;
};
