#pragma once
// Setting up the battle's board for scripts, tests and benchmarks: a block or a coin is
// taken from its pool and put in a cell; whatever the cell held goes back to its pool
// first. Rows and columns must be on the board (callers check them).
// Each returns an empty text, or why it could not do it.

#include <string>

class BattleCtrl;

namespace board_setup {

std::string PlaceBlock(BattleCtrl& battle, int row, int col, int value);
// The coin counts as the board's coin, so the game adds no other until it is gone.
std::string PlaceCoin(BattleCtrl& battle, int row, int col);
void EmptyCell(BattleCtrl& battle, int row, int col);
std::string SetBullet(BattleCtrl& battle, int value);
// The whole screen takes theme `id` at once, as after a choice in the shop; blocks already
// on the board keep their colours until their value changes.
std::string UseTheme(int id);

}  // namespace board_setup
