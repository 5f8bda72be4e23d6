#pragma once
// The theme shop, opened from the game-over dialog or over the boosters panel before a
// game: a grid of slots holding the owned themes where they were bought, mystery slots
// that buy a random theme not owned yet, and coming-soon faces for the slots beyond the
// table. Tapping an owned theme applies it. Closing it goes back to where it was opened.
//
// The slots are copies of PrefabMenuItemTheme under themeFrame, made the first time the
// dialog becomes active (the screen builds it hidden) and kept for the screen's life.
// While the shop shows, the back key closes it.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuBaseCtrl.hpp"
#include "menus/MenuItemThemeCtrl.hpp"
#include "menus/Theme.hpp"

namespace engine {
class GameObject;
}

class MenuThemeCtrl : public engine::Cloneable<MenuThemeCtrl, MenuBaseCtrl> {
 public:
  static constexpr int MaxThemeItemNum = 12;

  // One slot: a MenuItemThemeCtrl, and a ZoomButtonCtrl whose click this dialog sets.
  engine::GameObject* PrefabMenuItemTheme = nullptr;
  engine::Text* coinTxt = nullptr;
  engine::GameObject* themeFrame = nullptr;  // its layout arranges the slots

  // From the game-over dialog, which hides itself: closing shows it again.
  void Show();
  // Over the boosters panel, which stays where it is: closing uncovers it, with the game
  // still waiting for its first shot.
  void ShowOverBoosters();
  void Hide();
  void OnClickClose();
  // A slot was tapped; `pos` is its index.
  void OnClickChooseTheme(MenuItemThemeCtrl* ctrl, int pos);

  // The slots in order; empty until the shop has first been shown.
  const std::vector<MenuItemThemeCtrl*>& items() const { return items_; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void UpdateCoinText();
  std::vector<const Theme*> GetThemes();
  void CheckAndSaveThemeOrderFromOldVer();
  // nullptr once every theme is owned.
  const Theme* GetRandomUnboughtTheme() const;
  // Every purchase of a theme happens here: the price is taken and the theme is owned,
  // standing in slot `pos` for good.
  void BuyTheme(const Theme& theme, int pos);
  void ReturnToGameOver();
  void BuildItems();
  MenuItemThemeCtrl& CreateItem();
  void ListenToItem(MenuItemThemeCtrl& item, int pos);

  MenuItemThemeCtrl* selectedTheme = nullptr;
  bool overBoosters_ = false;              // opened over the boosters panel, not from the game-over dialog
  std::vector<MenuItemThemeCtrl*> items_;  // empty until the slots are built
};
