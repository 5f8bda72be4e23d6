#pragma once
// The battle screen's own interface layer, visible for the whole game.

#include "engine/ui/Image.hpp"
#include "menus/MenuBaseCtrl.hpp"

class MenuBattleCtrl : public engine::Cloneable<MenuBattleCtrl, MenuBaseCtrl> {
 public:
  engine::Image* crownImg = nullptr;  // the record icon

  void Show();
  void Hide();
  void ApplyCurThemeAdditionalWork() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
