/*
 * Maps an eased fraction to a value: ValueAt interpolates between the captured start and the bound
 * end, and sends shakes to Shaken.
 */
#include "engine/tween/ValueTrack.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Counting 0 to 10, 0.1 becomes 1; counting 10 to 0, 9.9 becomes 9.
double RoundTowardEnd(double value, double start, double end) {
  return end >= start ? std::ceil(value) : std::floor(value);
}

}  // namespace

// Clamped so an overshooting ease cannot push the value out of int range.
int ValueTraits<int>::FromValue(const TweenValue& value) {
  return static_cast<int>(std::clamp(value.v[0], static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

TweenValue ValueTrack::ValueAt(float eased) const {
  // Must precede the endpoint checks: BindShake binds a zero end value, which a finished shake
  // would otherwise jump to.
  if (kind_ == ValueKind::Shake) return Shaken(eased);
  if (eased == 1) return end_;
  if (eased == 0) return start_;
  TweenValue value;
  for (int i = 0; i < 4; ++i) value.v[i] = start_.v[i] + (end_.v[i] - start_.v[i]) * eased;
  if (kind_ == ValueKind::Int) value.v[0] = RoundTowardEnd(value.v[0], start_.v[0], end_.v[0]);
  return value;
}

TweenValue ValueTrack::Shaken(float progress) const {
  const Vec2 offset = ShakeOffset(shake_, progress);
  TweenValue value = start_;
  value.v[0] += offset.x;
  value.v[1] += offset.y;
  return value;
}

}  // namespace engine
