#include "menus/MenuThemeCtrl.hpp"

#include <string>

#include "ads/AdCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "menus/ThemeShelf.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"
#include "services/ZoomButtonCtrl.hpp"

namespace {

const std::vector<Theme>& TableThemes() { return ThemeCtrl::Instance()->themes; }

}  // namespace

void MenuThemeCtrl::Show() {
  overBoosters_ = false;
  if (AdCtrl* ads = AdCtrl::Instance()) ads->HideBanner();  // the old ad component: it does nothing
  gameObject().SetActive(true);
  UpdateCoinText();
}

void MenuThemeCtrl::ShowOverBoosters() {
  Show();
  overBoosters_ = true;
}

void MenuThemeCtrl::Hide() { gameObject().SetActive(false); }

void MenuThemeCtrl::OnClickClose() {
  if (Setting::GetPlayCount() > 1) {
    if (AdCtrl* ads = AdCtrl::Instance()) ads->ShowBanner();  // it does nothing either
  }
  Hide();
  // The boosters panel was never hidden, and the coin counter over it follows the balance.
  if (!overBoosters_) ReturnToGameOver();
}

void MenuThemeCtrl::ReturnToGameOver() {
  MenuGameOverCtrl* gameOver = MenuCtrl::Instance()->menuGameOver;
  gameOver->UpdateCoin();
  gameOver->gameObject().SetActive(true);
}

void MenuThemeCtrl::OnEnable() {
  if (items_.empty()) BuildItems();
}

void MenuThemeCtrl::Update() {
  if (engine::Input::GetBackKeyDown()) OnClickClose();
}

void MenuThemeCtrl::UpdateCoinText() { coinTxt->SetText(std::to_string(Setting::GetCoin())); }

void MenuThemeCtrl::BuildItems() {
  const std::vector<const Theme*> themes = GetThemes();
  for (std::size_t pos = 0; pos < themes.size(); ++pos) {
    MenuItemThemeCtrl& item = CreateItem();
    item.SetData(themes[pos]);
    item.Show();
    if (item.IsSelected()) selectedTheme = &item;
    ListenToItem(item, static_cast<int>(pos));
  }
  // Coming soon: these slots answer no tap.
  while (items_.size() < static_cast<std::size_t>(MaxThemeItemNum)) CreateItem().Show();
}

// Named after what a tap on it calls, with its index, as every button of the game is.
MenuItemThemeCtrl& MenuThemeCtrl::CreateItem() {
  engine::GameObject& object = world().Instantiate(*PrefabMenuItemTheme, themeFrame);
  object.SetName("OnClickChooseTheme(" + std::to_string(items_.size()) + ")");
  MenuItemThemeCtrl* item = object.GetComponent<MenuItemThemeCtrl>();
  items_.push_back(item);
  return *item;
}

// The slot is a child of this dialog, so the listener never outlives either.
void MenuThemeCtrl::ListenToItem(MenuItemThemeCtrl& item, int pos) {
  ZoomButtonCtrl& zoom = *item.gameObject().GetComponent<ZoomButtonCtrl>();
  zoom.onClick.RemoveAllListeners();
  MenuItemThemeCtrl* slot = &item;
  zoom.onClick.AddListener([this, slot, pos] { OnClickChooseTheme(slot, pos); });
}

std::vector<const Theme*> MenuThemeCtrl::GetThemes() {
  CheckAndSaveThemeOrderFromOldVer();
  const theme_shelf::Shelf shelf = theme_shelf::Arrange(TableThemes());
  // A stored slot that could not be used is replaced for good, so the theme stays put.
  for (const theme_shelf::Move& move : shelf.moves) Setting::SetThemePos(move.themeId, move.slot);
  return theme_shelf::WithMysteries(shelf);
}

// Themes bought before the shop had slots stand at their table index, once and for all.
void MenuThemeCtrl::CheckAndSaveThemeOrderFromOldVer() {
  if (theme_shelf::HasSavedOrderFromOldVer()) return;
  const std::vector<Theme>& themes = TableThemes();
  for (std::size_t i = 0; i < themes.size(); ++i) {
    if (IsOwnedTheme(themes[i])) Setting::SetThemePos(static_cast<int>(themes[i].id), static_cast<int>(i));
  }
  engine::Prefs::SetInt(theme_shelf::KeySavedThemeOrderFromOldVer, 1);
}

const Theme* MenuThemeCtrl::GetRandomUnboughtTheme() const {
  std::vector<const Theme*> unbought;
  for (const Theme& theme : TableThemes()) {
    if (!IsOwnedTheme(theme)) unbought.push_back(&theme);
  }
  if (unbought.empty()) return nullptr;
  return unbought[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(unbought.size())))];
}

void MenuThemeCtrl::OnClickChooseTheme(MenuItemThemeCtrl* ctrl, int pos) {
  const Theme* theme = ctrl->GetData();
  // A coming-soon slot has nothing to choose (it is given no tap, but the call is public).
  if (theme == nullptr || ctrl == selectedTheme) return;
  if (!IsOwnedTheme(*theme) && Setting::GetCoin() < Theme::price) {
    BoosterController::ShowNotEnoughCoins();
    return;
  }
  if (theme->id == ThemeId::Placeholder) {
    theme = GetRandomUnboughtTheme();
    // A mystery slot stands for a theme still to buy, so one is always left.
    if (theme == nullptr) return;
    ctrl->SetData(theme);
  }
  if (!IsOwnedTheme(*theme)) BuyTheme(*theme, pos);
  ThemeCtrl::Instance()->SetTheme(static_cast<int>(theme->id));
  MenuItemThemeCtrl* previous = selectedTheme;
  selectedTheme = ctrl;
  if (previous != nullptr) previous->Show();
  ctrl->Show();
}

void MenuThemeCtrl::BuyTheme(const Theme& theme, int pos) {
  const int id = static_cast<int>(theme.id);
  coinReward::instance->ChangeBalance(-Theme::price);
  UpdateCoinText();
  Setting::SetBoughtThemeId(id, true);
  Setting::SetThemePos(id, pos);
  AudioCtrl::PlayNow(&AudioCtrl::purchase);
}

void MenuThemeCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(PrefabMenuItemTheme);
  map.Remap(coinTxt);
  map.Remap(themeFrame);
}
