/*
 * Switches the layer through its object's active flag and adds the crown to what a theme repaint
 * colours.
 */
#include "menus/MenuBattleCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "menus/ThemeCtrl.hpp"

void MenuBattleCtrl::Show() { gameObject().SetActive(true); }
void MenuBattleCtrl::Hide() { gameObject().SetActive(false); }

void MenuBattleCtrl::ApplyCurThemeAdditionalWork() {
  crownImg->SetColor(ThemeCtrl::Instance()->CurTheme().crownColor);
}

void MenuBattleCtrl::RemapReferences(const engine::CloneMap& map) {
  // Without the base call a clone's shared images and texts would not be remapped.
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(crownImg);
}
