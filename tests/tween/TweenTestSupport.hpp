#pragma once
// A world with a tween manager registered, driven by whole frames of a fixed step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/tween/Tweens.hpp"

namespace tween_test {

// A power of two, so clocks summed from frames are exact and land on tween ends.
inline constexpr float kStep = 0.125f;

inline double OutQuad(double t) { return 1 - (1 - t) * (1 - t); }

class TweenFixture : public ::testing::Test {
 protected:
  engine::World world;           // made first, so it outlives the manager
  engine::TweenManager tweens;   // current: the shortcuts and Tweens reach it
  std::vector<std::string> log;  // what callbacks did, in order

  TweenFixture() { world.AddFrameSystem(tweens); }

  void Frames(int count, float step = kStep) {
    for (int i = 0; i < count; ++i) world.RunFrame(step);
  }
  // Frames covering `seconds` at kStep.
  void Play(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  // A tween of `target` to `end`, read from and written to the variable.
  engine::TweenHandle TweenOf(float& target, float end, float duration) {
    return tweens.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
  }
  engine::TweenCallback Note(std::string line) {
    return [this, line] { log.push_back(line); };
  }
};

}  // namespace tween_test
