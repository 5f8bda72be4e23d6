/*
 * Turns tween progress into an eased fraction: Evaluate settles the ends itself, then Curve picks
 * the formula, which therefore only sees t strictly between 0 and 1.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr float kPi = 3.14159265359f;
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;

float Squared(float x) { return x * x; }
float Cubed(float x) { return x * x * x; }

float InQuad(float t) { return Squared(t); }
float OutQuad(float t) { return 1 - Squared(1 - t); }
// The halves meet at 0.5 and mirror each other: t = 0.25 gives 0.125, t = 0.75 gives 1 - 0.25 / 2
// = 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2 * Squared(t) : 1 - Squared(-2 * t + 2) / 2; }

float InSine(float t) { return 1 - std::cos(t * kHalfPi); }
float OutSine(float t) { return std::sin(t * kHalfPi); }
float InOutSine(float t) { return -(std::cos(kPi * t) - 1) / 2; }

float InBack(float t) { return (kBackOvershoot + 1) * Cubed(t) - kBackOvershoot * Squared(t); }
float OutBack(float t) { return 1 + (kBackOvershoot + 1) * Cubed(t - 1) + kBackOvershoot * Squared(t - 1); }
float InOutBack(float t) {
  constexpr float c = kInOutBackOvershoot;
  // Both branches give 0.5 at the middle whatever c is: here (c + 1) - c leaves 1, which is
  // halved.
  if (t < 0.5f) return Squared(2 * t) * ((c + 1) * 2 * t - c) / 2;
  return (Squared(2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
}

float InCubic(float t) { return Cubed(t); }
float OutCubic(float t) { return 1 - Cubed(1 - t); }
float InOutCubic(float t) { return t < 0.5f ? 4 * Cubed(t) : 1 - Cubed(-2 * t + 2) / 2; }

// Even legs rise from 0 to 1, odd legs fall back; the leg count is odd so the last one rises.
float Flash(float t) {
  // With 5 legs, say, t = 0.3 gives 1.5: leg 1 is odd and half done, so the result is 1 - 0.5 =
  // 0.5.
  const float legs = t * static_cast<float>(kFlashLegs);
  const float leg = std::floor(legs);
  const float within = legs - leg;
  return static_cast<int>(leg) % 2 == 0 ? within : 1 - within;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return OutQuad(t);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return OutSine(t);
    case Ease::InOutSine: return InOutSine(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return OutCubic(t);
    case Ease::InOutCubic: return InOutCubic(t);
    case Ease::Flash: return Flash(t);
  }
  // Reached only by a value outside the listed enumerators, which is treated as linear.
  return t;
}

}  // namespace

// The ends are returned exactly, so a finished tween lands on its end value bit for bit.
float Evaluate(Ease ease, float t) {
  // Negated so that NaN, which fails every comparison, also gives 0 instead of reaching the
  // curves.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Curve(ease, t);
}

}  // namespace engine
