/*
 * Sets which battle-screen dialogs are visible at the start, hands out the seven in repainting
 * order and keeps the shared pointer from outliving its object.
 */
#include "menus/MenuCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

// Only the overlay starts visible; the game-over dialog keeps the visibility it was
// authored with.
void MenuCtrl::Start() {
  menuBattle->gameObject().SetActive(true);
  menuCongrats->gameObject().SetActive(false);
  menuContinue->gameObject().SetActive(false);
  menuPause->gameObject().SetActive(false);
  menuRate->gameObject().SetActive(false);
  menuTheme->gameObject().SetActive(false);
}

void MenuCtrl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::array<MenuBaseCtrl*, MenuCtrl::DialogCount> MenuCtrl::DialogsInThemeOrder() const {
  return {menuTheme, menuBattle, menuCongrats, menuContinue, menuGameOver, menuPause, menuRate};
}

void MenuCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(menuBattle);
  map.Remap(menuCongrats);
  map.Remap(menuContinue);
  map.Remap(menuGameOver);
  map.Remap(menuPause);
  map.Remap(menuRate);
  map.Remap(menuTheme);
  // Taken by reference so that the entries in the vector itself are remapped; a copy would leave
  // them as they were.
  for (MenuPanelCtrl*& panel : themedPanels) map.Remap(panel);
}
