#pragma once
// An axis-aligned rectangle: its minimum corner and size, y up.

#include "engine/core/Math.hpp"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  static constexpr Rect FromMinMax(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at normalized coordinates (0,0 = minimum corner, 1,1 = maximum corner).
  constexpr Vec2 PointAt(Vec2 normalized) const {
    return {x + width * normalized.x, y + height * normalized.y};
  }
  // Edges count as inside, so a pointer exactly on a border still hits.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
