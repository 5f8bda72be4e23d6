/*
 * Picks the face of one shop slot from its theme record and from what Setting stores about
 * ownership and choice. The slot keeps no copy of that state, so whoever changes it must call Show
 * again.
 */
#include "menus/MenuItemThemeCtrl.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "services/Setting.hpp"

bool IsOwnedTheme(const Theme& theme) {
  // The id is tested first, so for a mystery record the store is not even asked.
  return theme.id != ThemeId::Placeholder && Setting::IsBoughtThemeId(static_cast<int>(theme.id));
}

bool IsChosenTheme(const Theme& theme) { return Setting::GetThemeId() == static_cast<int>(theme.id); }

void MenuItemThemeCtrl::Show() {
  if (theme != nullptr) {
    ShowTheme(*theme);
  } else {
    ShowComingSoon();
  }
}

void MenuItemThemeCtrl::ShowTheme(const Theme& shown) {
  if (IsOwnedTheme(shown)) {
    innerImg->sprite = shown.shopInnerImg;
    preview->Paint(shown);
    preview->gameObject().SetActive(true);
    coinContainer->SetActive(false);
  } else {
    preview->gameObject().SetActive(false);
    coinTxt->SetText(std::to_string(Theme::price));
    coinContainer->SetActive(true);
  }
  commingSoon->SetActive(false);
  // After a new choice both the old and the new slot need a Show, or two borders stay marked as
  // selected.
  borderImg->sprite = IsSelected() ? selectedBorderImg : unselectedBorderImg;
}

void MenuItemThemeCtrl::ShowComingSoon() {
  commingSoon->SetActive(true);
  innerImg->SetEnabled(false);
  preview->gameObject().SetActive(false);
  coinContainer->SetActive(false);
}

bool MenuItemThemeCtrl::IsSelected() const { return theme != nullptr && IsChosenTheme(*theme); }

// The theme pointer is left out because its record is shared, not part of the cloned slot.
void MenuItemThemeCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(innerImg);
  map.Remap(borderImg);
  map.Remap(coinContainer);
  map.Remap(coinTxt);
  map.Remap(commingSoon);
  map.Remap(preview);
}
