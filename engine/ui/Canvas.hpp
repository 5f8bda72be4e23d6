#pragma once
// The root of a UI tree, drawn over the world in screen space.
//
// Layout happens in canvas units, designed for a reference resolution of 1080 × 1920
// (portrait). The canvas scales to the screen by the smaller of the two ratios
// (screen width / reference width, screen height / reference height), so the whole
// reference area always fits: on a screen of another shape the canvas is exactly the
// reference size along one axis and larger along the other. The canvas rectangle is
// the whole screen, (0, 0) to size(), origin bottom-left; a RectTransform on the
// canvas object itself is not used.
//
// Canvases draw in order of sortingOrder (higher on top), ties in tree order. A canvas
// below another canvas is drawn on its own, as a root canvas: groups of the outer one
// do not reach into it.

#include "engine/core/Math.hpp"
#include "engine/render/Affine2.hpp"
#include "engine/render/ScreenOverlay.hpp"

namespace engine {

class Canvas : public Cloneable<Canvas, ScreenOverlay> {
 public:
  Canvas() { AddKind(component_kind::kCanvas); }

  Vec2 referenceResolution{1080, 1920};

  // Screen pixels per canvas unit; 1 while the screen or the reference has no area.
  float scaleFactor() const;
  // The canvas rectangle's size in canvas units.
  Vec2 size() const;
  Affine2 canvasToScreen() const { return Affine2::Scaling({scaleFactor(), scaleFactor()}); }

  void AppendDrawItems(DrawList& list) const override;
};

template <>
struct ComponentKindOf<Canvas> {
  static constexpr ComponentKinds value = component_kind::kCanvas;
};

}  // namespace engine
