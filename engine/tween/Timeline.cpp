/*
 * Computes lengths and positions on a timeline from its timing and the time played, keeping no
 * state.
 */
#include "engine/tween/Timeline.hpp"

#include <cmath>
#include <limits>

namespace engine {

double PlayLength(const Timing& timing) {
  if (timing.endless()) return std::numeric_limits<double>::infinity();
  return static_cast<double>(timing.duration) * timing.loops;
}

double TotalLength(const Timing& timing) { return timing.delay + PlayLength(timing); }

bool IsForwardLoop(const Timing& timing, std::int64_t loop) {
  return timing.loopType == LoopType::Restart || loop % 2 == 0;
}

Playhead Locate(const Timing& timing, double played) {
  // An endless timing gets here with a finished state only when its duration is zero, and then
  // loop 0 stands for all.
  const std::int64_t lastLoop = timing.endless() ? 0 : timing.loops - 1;
  Playhead head;
  if (timing.duration <= 0 || played >= PlayLength(timing)) {
    // Finished (or nothing to play): the end of the last loop, not the start of one past it.
    head.loop = lastLoop;
    head.progress = 1;
  } else {
    const double duration = timing.duration;
    // With 2 s yoyo loops, 2.5 s played is loop 1 at 0.25, flipped below to 0.75. Two such loops
    // finish at progress 0, back on the start value.
    head.loop = static_cast<std::int64_t>(std::floor(played / duration));
    const double within = (played - static_cast<double>(head.loop) * duration) / duration;
    // Rounding in the division can land slightly outside the loop.
    head.progress = within < 0 ? 0 : (within > 1 ? 1 : within);
  }
  if (!IsForwardLoop(timing, head.loop)) head.progress = 1 - head.progress;
  return head;
}

}  // namespace engine
