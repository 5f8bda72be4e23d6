#pragma once
// Asks the player to rate the app. The never-rate choice is offered on every third
// showing only, so that it is not the easy way out.

#include "engine/core/GameObject.hpp"
#include "menus/MenuBaseCtrl.hpp"

class MenuRateCtrl : public engine::Cloneable<MenuRateCtrl, MenuBaseCtrl> {
 public:
  engine::GameObject* neverRateBtn = nullptr;

  void Show();
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override;
};
