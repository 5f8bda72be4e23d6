/*
 * Answers layout queries by locating the element in its canvas on each call, with nothing cached.
 * Reading several results therefore repeats the walk up the ancestors.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiLayout.hpp"

namespace engine {

namespace {

// A square turned to corners (0, -1), (1, 0), (0, 1), (-1, 0) gives the box (-1, -1) to (1, 1).
Rect Bounds(const std::array<Vec2, 4>& corners) {
  Vec2 min = corners[0], max = corners[0];
  for (const Vec2& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

Rect RectTransform::rect() const { return LocateInCanvas(gameObject()).placement.rect; }

std::array<Vec2, 4> RectTransform::canvasCorners() const {
  // The identity transform leaves the corners in canvas units.
  return CornersOf(LocateInCanvas(gameObject()).placement, Affine2{});
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
  const CanvasLocation where = LocateInCanvas(gameObject());
  // Without a canvas there is no scale to apply, so the result equals canvasCorners().
  const Affine2 toScreen = where.canvas != nullptr ? where.canvas->canvasToScreen() : Affine2{};
  return CornersOf(where.placement, toScreen);
}

Rect RectTransform::canvasRect() const { return Bounds(canvasCorners()); }
Rect RectTransform::screenRect() const { return Bounds(screenCorners()); }
const Canvas* RectTransform::canvas() const { return LocateInCanvas(gameObject()).canvas; }

}  // namespace engine
