#pragma once
// The About dialog, opened from the boosters panel before a game: the game's name and
// version, its licence, the software and the font it ships with their licences, and the
// credits, in the theme's dialog colours. Closing it (its button or the back key) uncovers
// the panel, with the game still waiting for its first shot.

#include "engine/core/Component.hpp"
#include "menus/MenuPanelCtrl.hpp"

class MenuAboutCtrl : public engine::Cloneable<MenuAboutCtrl, MenuPanelCtrl> {
 public:
  void Show();
  void OnClickClose();

 protected:
  void Update() override;
};
