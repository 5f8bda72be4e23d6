/*
 * Repaints a dialog from the current theme, using the number colour for both listed images and
 * listed texts.
 */
#include "menus/MenuBaseCtrl.hpp"

#include "engine/core/World.hpp"
#include "menus/ThemeCtrl.hpp"

void MenuBaseCtrl::ApplyCurTheme() {
  const Theme& theme = ThemeCtrl::Instance()->CurTheme();
  if (bgToChangeColor != nullptr) bgToChangeColor->SetColor(theme.bgColor);
  for (engine::Image* image : imagesToChangeColor) image->SetColor(theme.numberColor);
  for (engine::Text* text : textsToChangeColor) text->SetColor(theme.numberColor);
  // Last, so a dialog's own painting wins over the colours set above.
  ApplyCurThemeAdditionalWork();
}

void MenuBaseCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bgToChangeColor);
  for (engine::Image*& image : imagesToChangeColor) map.Remap(image);
  for (engine::Text*& text : textsToChangeColor) map.Remap(text);
}
