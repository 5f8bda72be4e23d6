#pragma once
// Where a rasterised text goes inside its item's rectangle, following the alignment.
// The rectangle may be turned or scaled: the text is laid out along the rectangle's
// own axes, so it turns with it.

#include <array>

#include "engine/render/DrawList.hpp"
#include "engine/sdl/TextTextureCache.hpp"

namespace engine {

LineAlign LineAlignOf(TextAnchor anchor);

// The screen corners (bottom-left, bottom-right, top-right, top-left) of a text block
// `textSize` screen pixels big inside `item`'s rectangle.
std::array<Vec2, 4> PlaceText(const UiDrawItem& item, Vec2 textSize);

}  // namespace engine
