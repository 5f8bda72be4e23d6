#include "menus/ThemeCtrl.hpp"

#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"

void ThemeCtrl::Awake() { instance = this; }

void ThemeCtrl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

int ThemeCtrl::ThemeToStartIn() const {
  const int chosen = Setting::GetThemeId();
  const bool inTable = chosen >= 0 && static_cast<std::size_t>(chosen) < themes.size();
  return inTable && Setting::IsBoughtThemeId(chosen) ? chosen : 0;
}

void ThemeCtrl::SetTheme(int themeId) {
  curThemeId = themeId;
  Setting::SetThemeId(themeId);
  const Theme& theme = CurTheme();
  camera->clearColor = theme.bgColor;
  border1->SetColor(theme.borderColor);
  // The band under the launcher hides the blocks that sink past it. It is the screen's
  // background, so on a tall phone or a tablet it reads as the same screen, not as a
  // black box.
  mask2->SetColor(theme.bgColor);
  border2->SetColor(theme.borderColor);
  if (ceiling != nullptr) ceiling->SetColor(theme.maskColor);
  if (ceilingEdge != nullptr) ceilingEdge->SetColor(theme.borderColor);
  for (engine::SpriteRenderer* sprite : onBackground)
    sprite->SetColor(theme.numberColor.WithAlpha(sprite->color().a));
  ApplyToDialogs();
}

// Hidden dialogs are painted too, so they show the right colours the moment they open.
void ThemeCtrl::ApplyToDialogs() {
  MenuCtrl* menus = MenuCtrl::Instance();
  // Screens without dialogs (tools, board-only screens) still get their colours.
  if (menus == nullptr) return;
  for (MenuBaseCtrl* dialog : menus->DialogsInThemeOrder()) {
    if (dialog != nullptr) dialog->ApplyCurTheme();
  }
  for (MenuPanelCtrl* panel : menus->themedPanels) panel->ApplyCurTheme();
}

float ThemeCtrl::GetLocalYOfBlockSpriteAboveOfCurTheme() const {
  return CurTheme().blockStyle == BlockStyle::Shadow ? ShadowFaceLocalY : 0.0f;
}

const engine::Sprite* ThemeCtrl::GetBlockSpriteAboveOfCurTheme() const {
  return CurTheme().blockStyle == BlockStyle::Outline ? blockSprite0 : blockSprite1;
}

const engine::Sprite* ThemeCtrl::GetBlockSpriteBelowOfCurTheme() const { return blockSprite2; }

void ThemeCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(camera);
  map.Remap(mask1);
  map.Remap(mask2);
  map.Remap(border1);
  map.Remap(border2);
  map.Remap(ceiling);
  map.Remap(ceilingEdge);
  for (engine::SpriteRenderer*& sprite : onBackground) map.Remap(sprite);
}
