#pragma once
// One slot of the theme shop: an owned theme (its picture with a few of its blocks), a
// mystery slot (the authored mystery picture and a price tag) or, with no theme at all,
// a coming-soon face.

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "menus/Theme.hpp"
#include "menus/ThemePreview.hpp"

namespace engine {
class GameObject;
}

class MenuItemThemeCtrl : public engine::Cloneable<MenuItemThemeCtrl> {
 public:
  engine::Image* innerImg = nullptr;  // a mystery slot keeps the picture it was authored with
  engine::Image* borderImg = nullptr;
  engine::GameObject* coinContainer = nullptr;  // the price tag
  engine::Text* coinTxt = nullptr;
  engine::GameObject* commingSoon = nullptr;
  // Blocks in the colours of the theme in the slot, over its picture; shown only once
  // the theme is owned, so a mystery slot gives nothing away.
  ThemePreview* preview = nullptr;
  const engine::Sprite* selectedBorderImg = nullptr;
  const engine::Sprite* unselectedBorderImg = nullptr;

  // A table theme, the shared mystery record (id Placeholder), or nullptr for coming soon.
  // The record is shared with the theme controller, never copied or changed.
  void SetData(const Theme* data) { theme = data; }
  const Theme* GetData() const { return theme; }
  void Show();
  // The stored chosen theme is this slot's.
  bool IsSelected() const;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowTheme(const Theme& shown);
  void ShowComingSoon();

  const Theme* theme = nullptr;
};

// Whether the player owns `theme`. A mystery record is never owned, whatever the store
// holds under its id: that is what makes a mystery slot cost its price.
bool IsOwnedTheme(const Theme& theme);
// Whether `theme` is the stored chosen theme, the one the shop frames as selected.
bool IsChosenTheme(const Theme& theme);
