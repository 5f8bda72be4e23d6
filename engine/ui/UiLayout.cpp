#include "engine/ui/UiLayout.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

const Canvas* CanvasOn(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas != nullptr && canvas->enabled() ? canvas : nullptr;
}

UiPlacement CanvasRootPlacement(const Canvas& canvas) {
  const Vec2 size = canvas.size();
  return {Affine2{}, {0, 0, size.x, size.y}};
}

UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child) {
  const RectTransform* rt = child.GetComponent<RectTransform>();
  if (rt == nullptr) return parent;
  const Rect& area = parent.rect;
  const Vec2 anchorMin = area.PointAt(rt->anchorMin());
  const Vec2 anchorMax = area.PointAt(rt->anchorMax());
  const Vec2 anchorSpan = anchorMax - anchorMin;
  const Vec2 size = anchorSpan + rt->sizeDelta();
  const Vec2 pivot = rt->pivot();
  const Vec2 pivotInParent =
      anchorMin + Vec2{anchorSpan.x * pivot.x, anchorSpan.y * pivot.y} + rt->anchoredPosition();
  const Vec3 scale = child.localScale();
  const Affine2 childToParent =
      Affine2::TranslateRotateScale(pivotInParent, child.localRotationZ(), {scale.x, scale.y});
  return {parent.toCanvas * childToParent, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

CanvasLocation LocateInCanvas(const GameObject& object) {
  if (const Canvas* canvas = CanvasOn(object)) return {canvas, CanvasRootPlacement(*canvas)};
  if (object.parent() == nullptr) return {nullptr, PlaceChild(UiPlacement{}, object)};
  CanvasLocation location = LocateInCanvas(*object.parent());
  location.placement = PlaceChild(location.placement, object);
  return location;
}

std::array<Vec2, 4> CornersOf(const UiPlacement& placement, const Affine2& canvasToOut) {
  const Affine2 map = canvasToOut * placement.toCanvas;
  const Rect& r = placement.rect;
  return {map.Apply(r.min()), map.Apply({r.x + r.width, r.y}), map.Apply(r.max()),
          map.Apply({r.x, r.y + r.height})};
}

ScreenQuad ScreenQuadOf(const UiPlacement& placement, const Affine2& canvasToScreen) {
  const Affine2 map = canvasToScreen * placement.toCanvas;
  ScreenQuad quad;
  quad.corners = CornersOf(placement, canvasToScreen);
  quad.size = {Length(map.xAxis()) * placement.rect.width, Length(map.yAxis()) * placement.rect.height};
  quad.rotationZ = std::atan2(map.b, map.a) * 180.0f / 3.14159265358979f;
  return quad;
}

}  // namespace engine
