#pragma once
// Shown while the player has paused the battle; carries the effect-sound switch.
// Pausing and resuming themselves belong to the battle controller.

#include "engine/ui/Image.hpp"
#include "menus/MenuBaseCtrl.hpp"

class MenuPauseCtrl : public engine::Cloneable<MenuPauseCtrl, MenuBaseCtrl> {
 public:
  engine::Image* soundOnImg = nullptr;  // exactly one of the two is enabled
  engine::Image* soundOffImg = nullptr;

  void Show();
  void Hide();
  void OnTouchBtnSound();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override { UpdateSoundDisplay(); }

 private:
  void UpdateSoundDisplay();
};
