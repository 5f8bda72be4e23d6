#pragma once
// Easing curves. Evaluate maps a tween's linear progress t in [0, 1] to the eased
// fraction of the way from its start value to its end value. Every curve gives 0 at
// t = 0 and exactly 1 at t = 1; progress outside [0, 1] is clamped first.
//
// A tween that names no ease uses kDefaultEase (OutQuad): fast at first, settling at
// the end, which reads well for most interface motion. Sequences are the exception:
// their own ease only reshapes the sequence's time and defaults to Linear.
//
// The Back curves overshoot by kBackOvershoot (InOutBack by kBackOvershoot * 1.525),
// so they leave [0, 1] on the way.
//
// Flash blinks between start and end: the fraction runs 0 -> 1 -> 0 -> 1 -> 0 -> 1
// in kFlashLegs (5) linear legs of equal length, so the value shows the end three
// times and rests on it at the end.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InCubic,
  OutCubic,
  InOutCubic,
  Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr int kFlashLegs = 5;

float Evaluate(Ease ease, float t);

}  // namespace engine
