/*
 * Applies the theme's placeholder colour on enabling, or does nothing without a renderer or
 * ThemeCtrl.
 */
#include "board/PlaceholderCtrl.hpp"

#include "menus/ThemeCtrl.hpp"

void PlaceholderCtrl::OnEnable() {
  if (bg != nullptr && ThemeCtrl::Instance() != nullptr)
    bg->SetColor(ThemeCtrl::Instance()->CurTheme().placeholderColor);
}
