#pragma once
// A panel of the battle screen that is no dialog of the menu manager's seven (the
// boosters offer, the level-up reward) but wears the theme like them: its box in the
// background colour, its texts in the digit colour, and its titles in the crown's.

#include <vector>

#include "engine/ui/Text.hpp"
#include "menus/MenuBaseCtrl.hpp"

class MenuPanelCtrl : public engine::Cloneable<MenuPanelCtrl, MenuBaseCtrl> {
 public:
  std::vector<engine::Text*> titlesToChangeColor;

  void ApplyCurThemeAdditionalWork() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
