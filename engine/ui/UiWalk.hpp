#pragma once
// Visits the graphics of a canvas in draw order (tree order, parents before children),
// carrying what the ancestors contribute: placement, group alpha (multiplied down the
// tree), whether hit tests may reach below (every group blocks) and whether controls are
// interactable (every group allows it). Inactive objects, disabled graphics and nested
// canvases (drawn on their own) are skipped. Drawing and hit testing share this walk,
// so what is hit is exactly what is drawn on top.

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiLayout.hpp"

namespace engine {

// Applies the object's own CanvasGroup (when enabled) to the state of its parent.
UiNodeState WithGroupOf(const GameObject& object, UiNodeState state);
UiNodeState CanvasRootState(const Canvas& canvas);

template <class Visit>
void VisitGraphics(const GameObject& object, const UiNodeState& state, Visit& visit) {
  if ((object.componentKinds() & component_kind::kGraphic) != 0) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      const Component& component = object.GetComponentAt(i);
      if ((component.kinds() & component_kind::kGraphic) != 0 && component.isActiveAndEnabled())
        visit(static_cast<const Graphic&>(component), state);
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = *object.GetChild(i);
    if (!child.activeInHierarchy() || CanvasOn(child) != nullptr) continue;
    UiNodeState childState = state;
    childState.placement = PlaceChild(state.placement, child);
    VisitGraphics(child, WithGroupOf(child, childState), visit);
  }
}

template <class Visit>
void VisitCanvasGraphics(const Canvas& canvas, Visit& visit) {
  VisitGraphics(canvas.gameObject(), CanvasRootState(canvas), visit);
}

}  // namespace engine
