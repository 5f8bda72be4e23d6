#pragma once
// The theme shop's pictures: one backdrop per theme, in that theme's own colours (its
// background between the two sides of its board frame; the shop sets a few blocks of
// the theme on it), the mystery picture, the two slot frames and the slot's backing,
// all 1.6 × 1.6 units, and the dialog's box. The themes, the mystery and the frames keep
// their own colours; the backing and the box are white to be tinted.

#include <string>

#include "menus/Theme.hpp"
#include "scenes/PixelCanvas.hpp"

namespace shop_pictures {

inline constexpr float kSize = 1.6f;
inline constexpr float kPixelsPerUnit = 96;

// "ShopTheme0" for the Default theme, "ShopTheme1" for Theme1 and so on.
std::string ThemePictureName(ThemeId id);

void PaintTheme(const Theme& theme, PixelCanvas& canvas);
// A wrapped gift among twinkles on a deep panel: a slot whose theme is a surprise still
// to be drawn.
void PaintMystery(PixelCanvas& canvas);
// A thick bright gold frame for the theme in use.
void PaintFrameSelected(PixelCanvas& canvas);
// A thin dim frame for the others.
void PaintFrameUnselected(PixelCanvas& canvas);
void PaintSlotBack(PixelCanvas& canvas);
// The dialog's box, shaped for its tall rectangle so its corners stay round.
inline constexpr engine::Vec2 kBoxSize{2.4f, 3.95f};
void PaintBox(PixelCanvas& canvas);

}  // namespace shop_pictures
