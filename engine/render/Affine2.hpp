#pragma once
// A 2D affine map, used to carry UI placement (translation, rotation, scale) down the
// tree. Apply(p) = (a*x + c*y + tx, b*x + d*y + ty): (a, b) and (c, d) are the images
// of the x and y axes.

#include "engine/core/Math.hpp"

namespace engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Translate(t) * Rotate(degrees, counter-clockwise) * Scale(s): how a child sits in its parent.
  static Affine2 TranslateRotateScale(Vec2 t, float degrees, Vec2 s) {
    const Vec2 xAxis = Rotate({s.x, 0}, degrees);
    const Vec2 yAxis = Rotate({0, s.y}, degrees);
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, t.x, t.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 xAxis() const { return {a, b}; }
  Vec2 yAxis() const { return {c, d}; }

  // (this * rhs).Apply(p) == this->Apply(rhs.Apply(p)).
  Affine2 operator*(const Affine2& r) const {
    return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
            b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
  }

  // False (and `out` untouched) when the map squashes the plane, e.g. a scale of zero.
  bool Invert(Affine2& out) const {
    const float det = a * d - b * c;
    if (det == 0) return false;
    const float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
};

}  // namespace engine
