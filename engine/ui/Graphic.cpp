/*
 * Tests screen points against a graphic's rect and fills in the geometry and colour that draw
 * items of different kinds share.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/ui/UiLayout.hpp"

namespace engine {

bool Graphic::ContainsScreenPoint(const UiNodeState& state, const Affine2& canvasToScreen,
                                  Vec2 screenPoint) const {
  Affine2 screenToLocal;
  // The point is taken back into local space, so a turned rect is tested by its true shape and not
  // its bounds. A placement without an inverse, such as a zero scale, is never hit.
  if (!(canvasToScreen * state.placement.toCanvas).Invert(screenToLocal)) return false;
  return state.placement.rect.Contains(screenToLocal.Apply(screenPoint));
}

Color Graphic::DrawColor(const UiNodeState& state) const {
  return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
          color_.a * stateTint_.a * state.alpha};
}

UiDrawItem& Graphic::AddItem(UiDrawKind kind, const UiNodeState& state, const Affine2& canvasToScreen,
                             DrawList& list) const {
  const ScreenQuad quad = ScreenQuadOf(state.placement, canvasToScreen);
  UiDrawItem& item = list.AddUiItem();
  item.kind = kind;
  item.corners = quad.corners;
  item.size = quad.size;
  item.rotationZ = quad.rotationZ;
  item.color = DrawColor(state);
  return item;
}

}  // namespace engine
