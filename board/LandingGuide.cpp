/*
 * Moves one outline to the cell it is given and tints it from the current theme; an invalid row or
 * column hides it and resets the stored cell.
 */
#include "board/LandingGuide.hpp"

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "menus/ThemeCtrl.hpp"

void LandingGuide::ShowAt(int row, int col) {
  if (row == BattleCtrl::InvalidRow || col == BattleCtrl::InvalidCol) {
    Hide();
    return;
  }
  row_ = row;
  col_ = col;
  gameObject().SetLocalPosition({BattleCtrl::GetBlockX(col), BattleCtrl::GetBlockY(row), 0});
  // Read at every showing: a theme chosen since then is followed at once.
  if (outline != nullptr && ThemeCtrl::Instance() != nullptr) {
    const engine::Color digits = ThemeCtrl::Instance()->CurTheme().numberColor;
    outline->SetColor(digits.WithAlpha(digits.a * OutlineOpacity));
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void LandingGuide::Hide() {
  row_ = BattleCtrl::InvalidRow;
  col_ = BattleCtrl::InvalidCol;
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

// Also false while a parent is inactive, though row_ and col_ may still hold a cell.
bool LandingGuide::IsShown() const { return gameObject().activeInHierarchy(); }
