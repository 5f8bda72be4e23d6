#pragma once
// Frame timing for the window: how long the last frame took, clamped so that a stall
// (a window drag, a slow disk, a debugger) moves the game by at most one long step and
// never makes the board jump; and, where the display does not hold frames back
// (no vsync, or a vsync that does not wait, as under Xvfb), a sleep that keeps the loop
// near the display's rate instead of spinning. A frame that kept the picture it had
// (nothing changed on the screen) sleeps out its period too.

#include <cstdint>

namespace engine {

class FrameClock {
 public:
  static constexpr double kLongestStep = 1.0 / 20.0;
  static constexpr double kFirstStep = 1.0 / 60.0;

  // `refreshHz` <= 0 counts as 60. `vsync`: the renderer says it waits for the display.
  FrameClock(int refreshHz, bool vsync);

  // Seconds since the previous call, clamped to 0..kLongestStep; kFirstStep on the first.
  double NextStep();
  // Call at the end of every frame: sleeps what is left of the frame when pacing, and
  // always after a frame that presented nothing (`presented` false), which no vsync
  // could have held back.
  void EndFrame(bool presented = true);
  // Forgets the time spent away (minimised), so the next step is a normal one.
  void Resume() { last_ = 0; }

  bool pacing() const { return pacing_; }
  double framePeriod() const { return period_; }

  // The step for a measured duration.
  static double Clamp(double seconds);

 private:
  double period_;
  bool pacing_;
  std::uint64_t frequency_;
  std::uint64_t last_ = 0;
  std::uint64_t frameStart_ = 0;
  int quickFrames_ = 0;  // frames in a row that presented in under half a period
};

}  // namespace engine
