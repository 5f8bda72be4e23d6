/*
 * Puts pieces, a launcher number or a theme into a running battle by calling its controllers
 * directly. Both placing functions go through one shared check that also empties the cell, so a
 * new piece never lands on an old one. Failures come back as text and leave the battle as it was.
 */
#include "scenes/BoardSetup.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/PoolCtrl.hpp"

namespace board_setup {

namespace {

// The board's cell emptied, with the pools there to take a new piece from.
bool ReadyToPlace(BattleCtrl& battle, int row, int col) {
  // Checked before the cell is emptied, so a refused call does not cost the board its old piece.
  if (PoolCtrl::Instance() == nullptr || battle.boardTrans == nullptr) return false;
  battle.RemoveSelected(row, col);
  return true;
}

}  // namespace

std::string PlaceBlock(BattleCtrl& battle, int row, int col, int value) {
  if (!ReadyToPlace(battle, row, col)) return "no block to place: the battle's pools are not there";
  battle.PlaceNewBlock(row, col, value);
  return {};
}

std::string PlaceCoin(BattleCtrl& battle, int row, int col) {
  if (!ReadyToPlace(battle, row, col)) return "no coin to place: the battle's pools are not there";
  battle.PlaceNewCoin(row, col);
  return {};
}

void EmptyCell(BattleCtrl& battle, int row, int col) { battle.RemoveSelected(row, col); }

std::string SetBullet(BattleCtrl& battle, int value) {
  if (battle.curBullet == nullptr) return "there is no bullet in the launcher yet (press PLAY first)";
  battle.SetBulletNumber(value);
  return {};
}

std::string UseTheme(int id) {
  ThemeCtrl* themes = ThemeCtrl::Instance();
  if (themes == nullptr) return "the battle has no theme controller";
  // The sign is tested first because a negative id cast to size_t would become huge. With three
  // themes, ids 0 to 2 pass.
  if (id < 0 || static_cast<std::size_t>(id) >= themes->themes.size())
    return "there is no theme " + std::to_string(id);
  themes->SetTheme(id);
  return {};
}

}  // namespace board_setup
