#pragma once
// Setting up the battle's board from a script, the way the battle tests do: a block or
// a coin is taken from its pool and put in a cell; whatever the cell held goes back to
// its pool first. Rows and columns must be on the board (the parser checks them).
// Each returns an empty text, or why it could not do it.

#include <string>

class BattleCtrl;

namespace app {

std::string PlaceBlock(BattleCtrl& battle, int row, int col, int value);
// The coin counts as the board's coin, so the game adds no other until it is gone.
std::string PlaceCoin(BattleCtrl& battle, int row, int col);
void EmptyCell(BattleCtrl& battle, int row, int col);
std::string SetBullet(BattleCtrl& battle, int value);

}  // namespace app
