#pragma once
// Shapes for PixelCanvas, described by their signed distance in world units (negative
// inside) and a bounding rectangle. Distances compose: an outline is |d| - width, a
// grown shape is d - amount, a cut is max(a, -b).

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Rect.hpp"

namespace canvas_shapes {

float Length(engine::Vec2 v);
float DistanceToSegment(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to);
float SquaredDistanceToSegment(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to);
// Distance to the circular arc that starts at `fromDegrees` and turns counter-clockwise
// by `sweepDegrees` (negative turns clockwise); beyond its ends, to the nearer end.
float DistanceToArc(engine::Vec2 p, engine::Vec2 centre, float radius, float fromDegrees, float sweepDegrees);
engine::Rect Grow(engine::Rect rect, float amount);
engine::Rect Union(engine::Rect a, engine::Rect b);

}  // namespace canvas_shapes

struct RoundedBox {
  engine::Vec2 centre;
  engine::Vec2 halfSize;
  float radius = 0;
  float Distance(engine::Vec2 p) const;
  engine::Rect Bounds() const;
};

struct Disc {
  engine::Vec2 centre;
  float radius = 0;
  float Distance(engine::Vec2 p) const { return canvas_shapes::Length(p - centre) - radius; }
  engine::Rect Bounds() const;
};

// Any simple polygon, convex or not, in either winding; `rounding` rounds its corners
// by growing it outwards.
struct Polygon {
  std::vector<engine::Vec2> points;
  float rounding = 0;
  float Distance(engine::Vec2 p) const;
  engine::Rect Bounds() const;
};

// Lines and arcs drawn with one round pen; overlapping strokes merge into one shape, so
// joints never double their paint.
class Strokes {
 public:
  explicit Strokes(float penWidth) : halfPen_(penWidth * 0.5f) {}
  Strokes& Line(engine::Vec2 from, engine::Vec2 to);
  Strokes& Arc(engine::Vec2 centre, float radius, float fromDegrees, float sweepDegrees);
  bool empty() const { return parts_.empty(); }
  float Distance(engine::Vec2 p) const;
  engine::Rect Bounds() const;

 private:
  struct Part {
    bool isArc = false;
    engine::Vec2 a;  // line start, or arc centre
    engine::Vec2 b;  // line end
    float radius = 0, fromDegrees = 0, sweepDegrees = 0;
  };
  float halfPen_;
  std::vector<Part> parts_;
  engine::Rect bounds_;
};

// The band `halfWidth` to either side of a shape's edge.
template <class Shape>
struct Outline {
  Shape shape;
  float halfWidth = 0;
  float Distance(engine::Vec2 p) const { return std::fabs(shape.Distance(p)) - halfWidth; }
  engine::Rect Bounds() const { return canvas_shapes::Grow(shape.Bounds(), halfWidth); }
};

// The shape grown by `amount` (negative shrinks it).
template <class Shape>
struct Grown {
  Shape shape;
  float amount = 0;
  float Distance(engine::Vec2 p) const { return shape.Distance(p) - amount; }
  engine::Rect Bounds() const { return canvas_shapes::Grow(shape.Bounds(), std::max(amount, 0.0f)); }
};

// `shape` with `hole` taken out of it.
template <class Shape, class Hole>
struct Cut {
  Shape shape;
  Hole hole;
  float Distance(engine::Vec2 p) const { return std::max(shape.Distance(p), -hole.Distance(p)); }
  engine::Rect Bounds() const { return shape.Bounds(); }
};

template <class Shape>
Outline<Shape> OutlineOf(Shape shape, float halfWidth) {
  return {std::move(shape), halfWidth};
}
template <class Shape>
Grown<Shape> GrownBy(Shape shape, float amount) {
  return {std::move(shape), amount};
}
template <class Shape, class Hole>
Cut<Shape, Hole> CutOut(Shape shape, Hole hole) {
  return {std::move(shape), std::move(hole)};
}
