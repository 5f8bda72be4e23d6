#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/render/DrawList.hpp"
#include "engine/ui/UiLayout.hpp"

namespace engine {

void Text::AppendDrawItem(const UiNodeState& state, const Affine2& canvasToScreen, DrawList& list) const {
  if (text_.empty() || DrawColor(state).a <= 0) return;
  UiDrawItem& item = AddItem(UiDrawKind::Text, state, canvasToScreen, list);
  const Vec2 up = (canvasToScreen * state.placement.toCanvas).yAxis();
  item.text = text_;
  item.fontSize = fontSize * std::sqrt(up.x * up.x + up.y * up.y);
  item.alignment = alignment;
}

}  // namespace engine
