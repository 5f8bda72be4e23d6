#pragma once
// The theme shop, opened from the game-over dialog.

#include "menus/MenuBaseCtrl.hpp"

class MenuThemeCtrl : public engine::Cloneable<MenuThemeCtrl, MenuBaseCtrl> {
 public:
  void Show();
  void Hide();
  void OnClickClose();
};
