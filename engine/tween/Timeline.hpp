#pragma once
// The time side of a tween or sequence, kept apart from its values: which loop it is
// in and how far along, as a pure function of how long it has played.
//
//   [ delay ][ loop 0 ][ loop 1 ] ... [ loop n-1 ]
//
// "Played" time starts after the delay and runs through every loop. With Yoyo loops
// the odd loops run backwards, retracing the forward loop's eased path.

#include <cstdint>

#include "engine/tween/Ease.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo };

inline constexpr int kEndless = -1;

struct Timing {
  float delay = 0;
  float duration = 0;  // one loop
  int loops = 1;       // kEndless (any negative count) plays forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;

  bool endless() const { return loops < 0; }
};

// Where a playing tween is: the loop, and the progress within it (after yoyo,
// before easing): 0 shows the start value, 1 the end value.
struct Playhead {
  std::int64_t loop = 0;
  double progress = 0;
};

// All loops, delay excluded; infinity when endless.
double PlayLength(const Timing& timing);
// Delay and all loops; infinity when endless.
double TotalLength(const Timing& timing);
// `played` >= 0: seconds since the end of the delay. A zero-length loop is always at its end.
Playhead Locate(const Timing& timing, double played);
// Whether the loop runs from the start value to the end value (false for yoyo's way back).
bool IsForwardLoop(const Timing& timing, std::int64_t loop);

}  // namespace engine
