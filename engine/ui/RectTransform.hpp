#pragma once
// Where a UI element sits inside its parent's rectangle:
//   anchorMin / anchorMax  corners of the anchor area, as fractions of the parent rect
//   pivot                  the point of the element (fractions of its own rect) that
//                          anchoredPosition places, and about which it scales and turns
//   anchoredPosition       pivot offset from the anchor reference point (the anchor
//                          area's point at the pivot fractions), canvas units
//   sizeDelta              size added to the anchor area's size: with equal anchors it
//                          is the size itself; with stretched anchors, the growth
// The object's localScale (x, y) and localRotationZ then apply about the pivot. The
// object's localPosition is not part of UI layout: move UI with SetAnchoredPosition.
// An object without a RectTransform inside a canvas takes its parent's rectangle.
//
// Queries walk up to the canvas, so they reflect the current values of every ancestor.
// Outside a canvas the parent rect counts as empty (at the origin).

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Rect.hpp"

namespace engine {

class Canvas;

class RectTransform : public Cloneable<RectTransform> {
 public:
  RectTransform() { AddKind(component_kind::kRectTransform); }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }

  // The rect in the element's own space: origin at the pivot, canvas units, before scale.
  Rect rect() const;
  // Corners (bottom-left, bottom-right, top-right, top-left) after scale and rotation.
  std::array<Vec2, 4> canvasCorners() const;
  std::array<Vec2, 4> screenCorners() const;
  // Axis-aligned bounds of those corners.
  Rect canvasRect() const;
  Rect screenRect() const;
  // The canvas this element is laid out in, or nullptr.
  const Canvas* canvas() const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
};

template <>
struct ComponentKindOf<RectTransform> {
  static constexpr ComponentKinds value = component_kind::kRectTransform;
};

}  // namespace engine
