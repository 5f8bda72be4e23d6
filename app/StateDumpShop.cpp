/*
 * Builds the theme shop's JSON afresh on each call from the live menu and theme controllers.
 * ShopOf chooses between slots the shop has built and slots planned from the theme list; both go
 * through SlotOf, so they share one shape.
 */
#include "app/StateDumpShop.hpp"

#include "menus/MenuCtrl.hpp"
#include "menus/MenuItemThemeCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "menus/ThemeShelf.hpp"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

const MenuThemeCtrl* Shop() {
  const MenuCtrl* menus = MenuCtrl::Instance();
  return menus == nullptr ? nullptr : menus->menuTheme;
}

// The caller supplies `selected`: built slots ask the menu item, planned ones ask IsChosenTheme.
Json SlotOf(const Theme* theme, bool selected) {
  if (theme == nullptr) return nullptr;
  Json slot = Json::object();
  slot["id"] = static_cast<int>(theme->id);
  slot["price"] = IsOwnedTheme(*theme) ? 0 : Theme::price;
  slot["selected"] = selected;
  return slot;
}

Json BuiltSlotsOf(const MenuThemeCtrl& shop) {
  Json slots = Json::array();
  for (const MenuItemThemeCtrl* item : shop.items())
    slots.push_back(SlotOf(item->GetData(), item->IsSelected()));
  return slots;
}

Json PlannedSlotsOf(const ThemeCtrl& themes) {
  Json slots = Json::array();
  for (const Theme* theme : theme_shelf::WithMysteries(theme_shelf::Arrange(themes.themes))) {
    // The theme is dereferenced before SlotOf can check it, so the arranged list must hold no
    // nulls; they come only from the padding below.
    slots.push_back(SlotOf(theme, IsChosenTheme(*theme)));
  }
  while (slots.size() < static_cast<std::size_t>(MenuThemeCtrl::MaxThemeItemNum)) slots.push_back(nullptr);
  return slots;
}

}  // namespace

Json CurrentThemeOf() {
  const ThemeCtrl* themes = ThemeCtrl::Instance();
  // Both branches are Json because nullptr and int share no common type.
  return themes == nullptr ? Json(nullptr) : Json(static_cast<int>(themes->CurTheme().id));
}

Json ShopOf() {
  const MenuThemeCtrl* shop = Shop();
  const ThemeCtrl* themes = ThemeCtrl::Instance();
  if (shop == nullptr || themes == nullptr) return nullptr;
  return shop->items().empty() ? PlannedSlotsOf(*themes) : BuiltSlotsOf(*shop);
}

Json ShopCoinTextOf() {
  const MenuThemeCtrl* shop = Shop();
  if (shop == nullptr || shop->coinTxt == nullptr) return nullptr;
  return shop->coinTxt->text();
}

}  // namespace app
