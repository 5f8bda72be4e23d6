#pragma once
// Partial drawing of a picture, for bars and round timers. A filled quad becomes a
// triangle fan (vertex 0 is the hub) that a backend draws as it is:
//   Horizontal  from the left edge (reversed: from the right) over amount × width
//   Vertical    from the bottom edge (reversed: from the top) over amount × height
//   Radial360   from the top centre, clockwise (reversed: counter-clockwise), around
//               the centre over amount × 360 degrees
// Amount 0 gives no vertices; None (or a full linear fill) gives the whole quad.

#include <array>

#include "engine/core/Math.hpp"
#include "engine/render/Rect.hpp"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct FillFan {
  static constexpr int kMaxVertices = 8;
  int count = 0;
  std::array<Vec2, kMaxVertices> positions{};
  std::array<Vec2, kMaxVertices> uvs{};
};

// corners: bottom-left, bottom-right, top-right, top-left of the (parallelogram) quad.
void BuildFillFan(const std::array<Vec2, 4>& corners, Rect uv, FillMethod method, float amount, bool reversed,
                  FillFan& out);

}  // namespace engine
