#pragma once
// The one place where the rest of the game finds the seven dialogs of the battle screen.

#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "menus/MenuBaseCtrl.hpp"
#include "menus/MenuBattleCtrl.hpp"
#include "menus/MenuCongratsCtrl.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "menus/MenuPanelCtrl.hpp"
#include "menus/MenuPauseCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"

class MenuCtrl : public engine::Cloneable<MenuCtrl> {
 public:
  static constexpr int DialogCount = 7;

  static MenuCtrl* Instance() { return instance; }

  MenuBattleCtrl* menuBattle = nullptr;
  MenuCongratsCtrl* menuCongrats = nullptr;
  MenuContinueCtrl* menuContinue = nullptr;
  MenuGameOverCtrl* menuGameOver = nullptr;
  MenuPauseCtrl* menuPause = nullptr;
  MenuRateCtrl* menuRate = nullptr;
  MenuThemeCtrl* menuTheme = nullptr;
  // Panels outside the seven that a new theme repaints after them.
  std::vector<MenuPanelCtrl*> themedPanels;

  // The order in which a new theme repaints them: the shop first, where it was chosen.
  std::array<MenuBaseCtrl*, DialogCount> DialogsInThemeOrder() const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  static inline MenuCtrl* instance = nullptr;
};
