#pragma once
// The path of a shake: random offsets in the xy plane, as a pure function of the
// shake's progress, so seeking a shake backwards or forwards shows the same offset.
//
// A shake visits `shakes` points and then returns to the rest position, moving in
// straight lines at an even pace. The first point lies in a random direction; each
// next one turns by 180 degrees plus a random amount within +-randomness (clamped to
// 0..180: 0 shakes back and forth on a line, 180 goes anywhere). Point i of n lies at
// `strength` from rest, or strength * (n - i + 1) / n when fading out. Progress 0 and
// 1 are exactly at rest.
//
// The directions come from a RandomSource seeded with `seed`, replayed on every
// evaluation, so the path needs no storage.

#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

struct ShakeShape {
  float strength = 1;
  int shakes = 1;
  float randomness = 90;
  bool fadeOut = true;
  std::uint32_t seed = 0;
};

// `vibrato` is shakes per second; every shake visits at least one point.
ShakeShape MakeShakeShape(float duration, float strength, int vibrato, float randomness, bool fadeOut,
                          std::uint32_t seed);

Vec2 ShakeOffset(const ShakeShape& shape, float progress);

}  // namespace engine
