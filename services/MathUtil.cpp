/*
 * Supplies random picks, signs, int arithmetic that stops at the range ends, and 2D line tests,
 * keeping no state of its own. The int sums widen to 64 bits and share one clamp, while the float
 * conversion checks its bounds before it casts. The segment test compares without dividing; the
 * line crossing works from slopes, so vertical lines take their own path.
 */
#include "services/MathUtil.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

float MathUtil::GetRandomValue(float min, float max, float step) {
  // Truncated on purpose: a range that is not a whole number of steps stops below max.
  const int stepCount = static_cast<int>((max - min) / step) + 1;
  // Range leaves out its upper bound: with min 1, max 2 and step 0.5 the count is 3, and the picks
  // are 1, 1.5 and 2.
  return min + step * static_cast<float>(engine::Random::Range(0, stepCount));
}

float MathUtil::GetRandomSign() { return engine::Random::value() < 0.5f ? 1.0f : -1.0f; }

float MathUtil::GetSign(float value) { return value / std::fabs(value); }

engine::Vec3 MathUtil::Abs(engine::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

engine::Vec3 MathUtil::Multi(engine::Vec3 a, engine::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

engine::Vec2 MathUtil::Multi(engine::Vec2 a, engine::Vec2 b) { return {a.x * b.x, a.y * b.y}; }

namespace {

// The sum or difference of two ints fits in 64 bits, so the clamp sees the true result: 2147483647
// + 1 arrives as 2147483648 and leaves as 2147483647.
int ClampedToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int MathUtil::SaturatingAdd(int a, int b) { return ClampedToInt(std::int64_t{a} + b); }

int MathUtil::SaturatingSubtract(int a, int b) { return ClampedToInt(std::int64_t{a} - b); }

int MathUtil::SaturatingTruncate(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^31, the first float past the top; the bottom, -2^31, is a float itself.
  constexpr float kPastTop = 2147483648.0f;
  if (value >= kPastTop) return std::numeric_limits<int>::max();
  if (value <= -kPastTop) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void MathUtil::Swap(float& a, float& b) { std::swap(a, b); }
void MathUtil::Swap(engine::Vec2& a, engine::Vec2& b) { std::swap(a, b); }
void MathUtil::Swap(engine::Vec3& a, engine::Vec3& b) { std::swap(a, b); }
void MathUtil::Swap(engine::Color& a, engine::Color& b) { std::swap(a, b); }

namespace {

// Both numerators lie between 0 and the denominator (inclusive), whatever its sign.
bool WithinDenominator(float numerator, float denominator) {
  if (denominator > 0) return numerator >= 0 && numerator <= denominator;
  return numerator <= 0 && numerator >= denominator;
}

float Slope(engine::Vec3 from, engine::Vec3 to) { return (to.y - from.y) / (to.x - from.x); }

}  // namespace

bool MathUtil::CheckLineSegmentIntersection(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                            engine::Vec3 p4) {
  const float ax = p2.x - p1.x;
  const float ay = p2.y - p1.y;
  const float bx = p3.x - p4.x;
  const float by = p3.y - p4.y;
  const float cx = p1.x - p3.x;
  const float cy = p1.y - p3.y;
  const float denominator = ay * bx - ax * by;
  // Parallel, collinear or zero-length: no single crossing point.
  if (denominator == 0) return false;
  // Each numerator is the crossing's fraction along its segment times the denominator. For
  // (0,0)-(2,2) and (0,2)-(2,0) both are -4 over -8, so the segments cross at their midpoints.
  const float alongFirst = cx * by - cy * bx;
  const float alongSecond = ax * cy - ay * cx;
  return WithinDenominator(alongFirst, denominator) && WithinDenominator(alongSecond, denominator);
}

engine::Vec3 MathUtil::GetLineIntersectionPoint(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                                engine::Vec3 p4) {
  // A vertical line's slope would divide by zero, so its x is used directly and the other line
  // gives the height there.
  const bool firstVertical = p1.x == p2.x;
  const bool secondVertical = p3.x == p4.x;
  if (firstVertical && secondVertical) return {0, 0, 0};
  if (firstVertical) return {p1.x, p3.y + Slope(p3, p4) * (p1.x - p3.x), 0};
  if (secondVertical) return {p3.x, p1.y + Slope(p1, p2) * (p3.x - p1.x), 0};
  const float m1 = Slope(p1, p2);
  const float m2 = Slope(p3, p4);
  if (m1 == m2) return {0, 0, 0};
  const float x = (m1 * p1.x - m2 * p3.x + p3.y - p1.y) / (m1 - m2);
  return {x, p1.y + m1 * (x - p1.x), 0};
}
