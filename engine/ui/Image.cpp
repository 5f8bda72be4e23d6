/*
 * Adds one draw item for the image, or none when nothing of it would show.
 */
#include "engine/ui/Image.hpp"

#include "engine/render/DrawList.hpp"

namespace engine {

void Image::AppendDrawItem(const UiNodeState& state, const Affine2& canvasToScreen, DrawList& list) const {
  // Both checks come before AddItem, which already puts the item in the list.
  if (DrawColor(state).a <= 0) return;
  if (fillMethod != FillMethod::None && fillAmount_ <= 0) return;
  UiDrawItem& item = AddItem(UiDrawKind::Image, state, canvasToScreen, list);
  item.sprite = sprite;
  item.fillMethod = fillMethod;
  item.fillAmount = fillAmount_;
  item.fillReversed = fillReversed;
}

}  // namespace engine
