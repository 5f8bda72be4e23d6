/*
 * Measures frame steps with SDL's performance counter and sleeps out what is left of a period when
 * needed. NextStep stamps the start that EndFrame measures from, so it comes first in each frame.
 * Pacing, once switched on, stays on.
 */
#include "engine/sdl/FrameClock.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Frames in a row that a waiting vsync could not have produced.
constexpr int kQuickFramesBeforePacing = 30;

}  // namespace

FrameClock::FrameClock(int refreshHz, bool vsync)
    : period_(1.0 / (refreshHz > 0 ? refreshHz : 60)),
      pacing_(!vsync),
      frequency_(SDL_GetPerformanceFrequency()) {}

double FrameClock::Clamp(double seconds) { return std::clamp(seconds, 0.0, kLongestStep); }

double FrameClock::NextStep() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double step =
      last_ == 0 ? kFirstStep : Clamp(static_cast<double>(now - last_) / static_cast<double>(frequency_));
  last_ = now;
  frameStart_ = now;
  return step;
}

void FrameClock::EndFrame(bool presented) {
  const double spent =
      static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / static_cast<double>(frequency_);
  if (!pacing_ && presented) {
    // At 60 Hz half a period is about 8.3 ms: a presented frame of 5 ms lengthens the run, one of
    // 10 ms starts it again from zero.
    quickFrames_ = spent < period_ * 0.5 ? quickFrames_ + 1 : 0;
    if (quickFrames_ < kQuickFramesBeforePacing) return;
    pacing_ = true;
    Log::Info("The display does not hold frames back: pacing frames at " +
              std::to_string(static_cast<int>(1.0 / period_ + 0.5)) + " Hz");
  }
  const double left = period_ - spent;
  // SDL_Delay takes whole milliseconds, so 9.7 ms left sleeps for 9.
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace engine
