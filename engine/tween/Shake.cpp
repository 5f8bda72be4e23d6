/*
 * Turns a shake's progress into an offset from rest. ShakeOffset finds the straight leg that the
 * progress falls on, PointPair works out the two ends of that leg, and the result is interpolated
 * between them. Directions build on each other, so PointPair replays them from the first point on
 * each call.
 */
#include "engine/tween/Shake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"

namespace engine {

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

float PointStrength(const ShakeShape& shape, int point) {
  if (!shape.fadeOut) return shape.strength;
  const auto n = static_cast<float>(shape.shakes);
  // With strength 8 and 4 shakes, points 1 to 4 lie at 8, 6, 4 and 2.
  return shape.strength * (n - static_cast<float>(point) + 1) / n;
}

// Offsets of points `first` and `first + 1`; point 0 and every point past the last are at rest.
void PointPair(const ShakeShape& shape, int first, Vec2& a, Vec2& b) {
  a = b = Vec2{};
  RandomSource random(shape.seed);
  const float randomness = std::clamp(shape.randomness, 0.0f, kHalfTurn);
  float direction = random.Value() * kFullTurn;
  const int last = std::min(first + 1, shape.shakes);
  for (int point = 1; point <= last; ++point) {
    // Points before `first` still draw their number: skipping one would change every later
    // direction.
    if (point > 1) direction += kHalfTurn + (random.Value() * 2 - 1) * randomness;
    const Vec2 offset = Rotate(Vec2{PointStrength(shape, point), 0}, direction);
    if (point == first) a = offset;
    if (point == first + 1) b = offset;
  }
}

}  // namespace

ShakeShape MakeShakeShape(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                          std::uint32_t seed) {
  ShakeShape shape;
  shape.strength = strength;
  // Halves round away from zero: vibrato 10 over 0.25 s is 2.5, which gives 3 shakes.
  shape.shakes = std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
  shape.randomness = randomness;
  shape.fadeOut = fadeOut;
  shape.seed = seed;
  return shape;
}

Vec2 ShakeOffset(const ShakeShape& shape, float progress) {
  // Written as a negation so that a NaN progress also gives rest.
  if (!(progress > 0) || progress >= 1) return {};
  // The extra leg is the way back to rest. With 4 shakes, progress 0.5 is 2.5 legs: halfway from
  // point 2 to point 3.
  const float legs = progress * static_cast<float>(shape.shakes + 1);
  const int leg = static_cast<int>(std::floor(legs));
  Vec2 from, to;
  PointPair(shape, leg, from, to);
  return Lerp(from, to, legs - static_cast<float>(leg));
}

}  // namespace engine
