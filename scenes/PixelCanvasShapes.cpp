/*
 * Geometry behind the shapes that PixelCanvas paints. Distance gives a signed distance, negative
 * inside, which the canvas turns into coverage, while Bounds limits the pixels it visits. The two
 * must agree: a rectangle that is too small would cut the shape off. The free helpers measure bare
 * lines and arcs, and the shapes then subtract a radius, rounding or half pen width to give them
 * thickness.
 */
#include "scenes/PixelCanvasShapes.hpp"

namespace canvas_shapes {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

engine::Vec2 PointOnCircle(engine::Vec2 centre, float radius, float degrees) {
  const float rad = degrees * kRadiansPerDegree;
  return {centre.x + radius * std::cos(rad), centre.y + radius * std::sin(rad)};
}

}  // namespace

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Left squared so that a caller comparing many segments needs only one square root at the end.
float SquaredDistanceToSegment(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 along = to - from;
  const engine::Vec2 offset = p - from;
  const float lengthSquared = Dot(along, along);
  // The nearest point's place along the segment, held to 0..1 so it stops at the ends. A segment
  // of zero length counts as its start point, which avoids dividing by zero.
  const float t = lengthSquared > 0 ? engine::Clamp01(Dot(offset, along) / lengthSquared) : 0;
  const engine::Vec2 away = offset - along * t;
  return Dot(away, away);
}

float DistanceToSegment(engine::Vec2 p, engine::Vec2 from, engine::Vec2 to) {
  return std::sqrt(SquaredDistanceToSegment(p, from, to));
}

float DistanceToArc(engine::Vec2 p, engine::Vec2 centre, float radius, float fromDegrees,
                    float sweepDegrees) {
  const engine::Vec2 offset = p - centre;
  // Measure the angle from the start in the arc's own turning direction.
  const float direction = sweepDegrees < 0 ? -1.0f : 1.0f;
  const float angle = std::atan2(offset.y, offset.x) / kRadiansPerDegree;
  // Adding 720 keeps fmod's input from going negative for start angles up to 540 degrees. For an
  // arc from 90 sweeping -90, a point at 45 gives 45 + 720, so 45 degrees turned, which is within
  // the sweep.
  const float turned = std::fmod((angle - fromDegrees) * direction + 720.0f, 360.0f);
  if (turned <= std::fabs(sweepDegrees)) return std::fabs(Length(offset) - radius);
  // Beyond the sweep, the nearest point of the arc is one of its two ends.
  const engine::Vec2 start = PointOnCircle(centre, radius, fromDegrees);
  const engine::Vec2 end = PointOnCircle(centre, radius, fromDegrees + sweepDegrees);
  return std::min(Length(p - start), Length(p - end));
}

engine::Rect Grow(engine::Rect rect, float amount) {
  return {rect.x - amount, rect.y - amount, rect.width + 2 * amount, rect.height + 2 * amount};
}

engine::Rect Union(engine::Rect a, engine::Rect b) {
  const engine::Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
  const engine::Vec2 max{std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)};
  return engine::Rect::FromMinMax(min, max);
}

}  // namespace canvas_shapes

float RoundedBox::Distance(engine::Vec2 p) const {
  // A radius larger than a half side is cut down to it, so the corners never overlap.
  const float r = std::min({radius, halfSize.x, halfSize.y});
  const engine::Vec2 q{std::fabs(p.x - centre.x) - halfSize.x + r,
                       std::fabs(p.y - centre.y) - halfSize.y + r};
  const engine::Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  // The first term measures outside the inner box, the second inside it. With half size (2, 1) and
  // radius 0.5, the point (3, 0) gives 1.5 + 0 - 0.5 = 1, and the centre gives 0 - 0.5 - 0.5 = -1.
  return canvas_shapes::Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

engine::Rect RoundedBox::Bounds() const {
  return engine::Rect::FromMinMax(centre - halfSize, centre + halfSize);
}

engine::Rect Disc::Bounds() const { return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}; }

float Polygon::Distance(engine::Vec2 p) const {
  // Far enough away that a polygon without points paints nothing.
  if (points.empty()) return 1e9f;
  float nearestSquared = 1e30f;
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is measured too.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const engine::Vec2 a = points[j], b = points[i];
    nearestSquared = std::min(nearestSquared, canvas_shapes::SquaredDistanceToSegment(p, a, b));
    // Even-odd crossing test along a ray to the right.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  const float distance = std::sqrt(nearestSquared);
  // Rounding moves the outline outwards: with 0.1, a point 0.3 outside the corners' polygon is 0.2
  // away.
  return (inside ? -distance : distance) - rounding;
}

engine::Rect Polygon::Bounds() const {
  if (points.empty()) return {};
  // Starts from the first point, because an empty rectangle would pull the origin into the bounds.
  engine::Rect bounds{points[0].x, points[0].y, 0, 0};
  for (const engine::Vec2 point : points) bounds = canvas_shapes::Union(bounds, {point.x, point.y, 0, 0});
  return canvas_shapes::Grow(bounds, rounding);
}

Strokes& Strokes::Line(engine::Vec2 from, engine::Vec2 to) {
  parts_.push_back({false, from, to, 0, 0, 0});
  const engine::Rect box = engine::Rect::FromMinMax({std::min(from.x, to.x), std::min(from.y, to.y)},
                                                    {std::max(from.x, to.x), std::max(from.y, to.y)});
  // The part is already added, so a size of 1 means this is the first and its box replaces the
  // initial bounds.
  bounds_ = parts_.size() == 1 ? box : canvas_shapes::Union(bounds_, box);
  return *this;
}

Strokes& Strokes::Arc(engine::Vec2 centre, float radius, float fromDegrees, float sweepDegrees) {
  parts_.push_back({true, centre, {}, radius, fromDegrees, sweepDegrees});
  // The whole circle: a little generous, never too small.
  const engine::Rect box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
  bounds_ = parts_.size() == 1 ? box : canvas_shapes::Union(bounds_, box);
  return *this;
}

float Strokes::Distance(engine::Vec2 p) const {
  float nearest = 1e9f;
  for (const Part& part : parts_) {
    const float d =
        part.isArc ? canvas_shapes::DistanceToArc(p, part.a, part.radius, part.fromDegrees, part.sweepDegrees)
                   : canvas_shapes::DistanceToSegment(p, part.a, part.b);
    // Taking the minimum joins the parts into one shape, so overlapping strokes are not blended
    // twice.
    nearest = std::min(nearest, d);
  }
  return nearest - halfPen_;
}

// The stored bounds cover only the centre lines, so half the pen is added on each side.
engine::Rect Strokes::Bounds() const { return canvas_shapes::Grow(bounds_, halfPen_); }
