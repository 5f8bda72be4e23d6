/*
 * Paints a panel's titles in the current theme's crown colour and, on cloning, remaps each title
 * entry in place.
 */
#include "menus/MenuPanelCtrl.hpp"

#include "engine/core/World.hpp"
#include "menus/ThemeCtrl.hpp"

void MenuPanelCtrl::ApplyCurThemeAdditionalWork() {
  const engine::Color crown = ThemeCtrl::Instance()->CurTheme().crownColor;
  for (engine::Text* title : titlesToChangeColor) title->SetColor(crown);
}

void MenuPanelCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  for (engine::Text*& title : titlesToChangeColor) map.Remap(title);
}
