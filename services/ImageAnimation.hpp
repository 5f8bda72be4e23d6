#pragma once
// An endless pulse of a UI image: it swells to `scaleAmount` while its alpha falls to
// `fadeAmount`, and back, one `duration` each way. Runs on unscaled time, so it keeps
// breathing on a paused game's dialogs.

#include "engine/core/Component.hpp"

class ImageAnimation : public engine::Cloneable<ImageAnimation> {
 public:
  float duration = 1;  // seconds of one half of the pulse
  float scaleAmount = 1.2f;
  float fadeAmount = 0.2f;

 protected:
  void Start() override;
};
