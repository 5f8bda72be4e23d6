#pragma once
// Frame time. The host chooses each frame's unscaled step (measured in a window,
// fixed in tests and scripts); the world derives the rest:
//   deltaTime     = unscaledDeltaTime * timeScale
//   time          = sum of deltaTime since the world started (the game clock)
//   unscaledTime  = sum of unscaledDeltaTime
// A time scale set during a frame applies from the next frame on.

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  std::uint64_t frameCount = 0;

  void Advance(float unscaledStep) {
    unscaledDeltaTime = unscaledStep;
    deltaTime = unscaledStep * timeScale;
    time += static_cast<double>(deltaTime);
    unscaledTime += static_cast<double>(unscaledStep);
    ++frameCount;
  }
};

// Reads the time of the world in use (World::Current()).
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static std::uint64_t frameCount();
};

}  // namespace engine
