/*
 * Gives a block its number and its look: the digits go to numberCtrl, the two faces take sprites
 * and colours from the current theme. Awake finds numberCtrl on the same object, and SetNumber and
 * both sorting calls use it unchecked, so they must come after it is set.
 */
#include "board/BlockCtrl.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "menus/ThemeCtrl.hpp"

void BlockCtrl::Awake() { numberCtrl = gameObject().GetComponent<NumberCtrl>(); }

void BlockCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(spriteRendererAbove);
  map.Remap(spriteRendererBelow);
  map.Remap(numberCtrl);
}

// With 8 entries, 2 gives 0, 64 gives 5, and 2048 would give 10 but stops at 7. The value must be
// 2 or more: 1 gives -1, which the cap lets through.
int BlockCtrl::ColorIndexOf(int value, int entryCount) {
  // Double-precision log rounded to single precision, then truncated: exact for powers of two.
  const auto log2 = static_cast<float>(std::log2(static_cast<double>(value)));
  const int index = static_cast<int>(log2) - 1;
  return index > entryCount - 1 ? entryCount - 1 : index;
}

void BlockCtrl::SetNumber(int num) {
  curNumber = num;
  numberCtrl->SetValue(std::to_string(num));
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  const Theme& theme = themes.CurTheme();
  const BlockColor& colors = theme.blockColors[static_cast<std::size_t>(
      ColorIndexOf(num, static_cast<int>(theme.blockColors.size())))];
  engine::GameObject& face = spriteRendererAbove->gameObject();
  // Only the height follows the theme; x stays as it was laid out.
  face.SetLocalPosition({face.localPosition().x, themes.GetLocalYOfBlockSpriteAboveOfCurTheme(), 0});
  spriteRendererAbove->sprite = themes.GetBlockSpriteAboveOfCurTheme();
  spriteRendererAbove->SetColor(colors.blockColorAbove);
  spriteRendererBelow->sprite = themes.GetBlockSpriteBelowOfCurTheme();
  spriteRendererBelow->SetColor(colors.blockColorBelow);
}

void BlockCtrl::SetSortingLayerBeforeShooting() {
  spriteRendererAbove->SetSortingLayer("BulletBlockBg");
  spriteRendererBelow->SetSortingLayer("BulletBlockBg");
  numberCtrl->SetSortingLayerBeforeShooting();
}

void BlockCtrl::SetSortingLayerAfterShooting() {
  spriteRendererAbove->SetSortingLayer("BlockBg");
  spriteRendererBelow->SetSortingLayer("BlockBg");
  numberCtrl->SetSortingLayerAfterShooting();
}
