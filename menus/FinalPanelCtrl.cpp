/*
 * Fills the panel from the running battle and the stored record each time its object becomes
 * active; later score changes are not followed while it stays open. Every reference is tested
 * before use, so a screen may leave parts out.
 */
#include "menus/FinalPanelCtrl.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "board/BlockCtrl.hpp"
#include "board/BlockValueText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/Setting.hpp"

void FinalPanelCtrl::OnEnable() {
  const BattleCtrl* battle = BattleCtrl::Instance();
  if (battle != nullptr && scoreTxt != nullptr) scoreTxt->SetText(std::to_string(battle->scoreVal));
  if (recordTxt != nullptr) recordTxt->SetText(std::to_string(Setting::GetRecord()));
  // Measured against recordAtStart, not the stored record printed above. With 500 at the start, a
  // score of 500 keeps the title and 501 swaps it; a score of 0 is no record even when
  // recordAtStart is 0.
  const bool beatRecord =
      battle != nullptr && battle->scoreVal > 0 && battle->scoreVal > battle->recordAtStart;
  if (title != nullptr) title->SetActive(!beatRecord);
  if (newBest != nullptr) newBest->SetActive(beatRecord);
  ShowBestBlock(battle != nullptr ? battle->highestBlock : 0);
}

void FinalPanelCtrl::ShowBestBlock(int value) {
  if (bestBlock == nullptr || bestBlockTxt == nullptr) return;
  // Zero, which also stands for no battle, hides the face. This comes before the theme test, so
  // without a theme a positive value still shows the face with its previous colour and text.
  bestBlock->gameObject().SetActive(value > 0);
  const ThemeCtrl* themes = ThemeCtrl::Instance();
  if (value <= 0 || themes == nullptr) return;
  const Theme& theme = themes->CurTheme();
  // The result indexes blockColors unchecked, so it must stay below the count passed in.
  const int index = BlockCtrl::ColorIndexOf(value, static_cast<int>(theme.blockColors.size()));
  bestBlock->SetColor(theme.blockColors[static_cast<std::size_t>(index)].blockColorAbove);
  // Written as on the board's blocks, so 16K here is the 16K the player merged.
  const std::string text = BlockValueText(value);
  bestBlockTxt->SetText(text);
  bestBlockTxt->SetColor(theme.numberColor);
  // As on the board: longer numbers in smaller digits, so every value fits its face.
  bestBlockTxt->fontSize = text.size() <= 2 ? 38.0f : text.size() == 3 ? 31.0f : 24.0f;
}

void FinalPanelCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(scoreTxt);
  map.Remap(recordTxt);
  map.Remap(title);
  map.Remap(newBest);
  map.Remap(bestBlock);
  map.Remap(bestBlockTxt);
}
