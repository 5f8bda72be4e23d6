/*
 * Copies the battle's cells into plain numbers, on which the column queries then run without
 * touching the live blocks.
 */
#include "app/AutoplayBoardView.hpp"

#include "board/BattleCtrl.hpp"

namespace app {

static_assert(BoardView::Cols == BattleCtrl::ColNum && BoardView::Rows == BattleCtrl::MaxRowNum);

int BoardView::LandingRow(int col) const {
  for (int row = 0; row < Rows; ++row) {
    const int cell = cells[row][col];
    if (cell == Empty || cell == Coin) return row;
  }
  return -1;
}

int BoardView::BlockCount(int col) const {
  int count = 0;
  // Coins are -1 and empty cells 0, so a column of 2, -1, 4, 0 counts two blocks.
  for (int row = 0; row < Rows; ++row) count += cells[row][col] > 0 ? 1 : 0;
  return count;
}

int BoardView::At(int row, int col) const {
  // Lets EqualNeighbours ask past the edges, such as row -1 above a shot landing in row 0.
  if (row < 0 || row >= Rows || col < 0 || col >= Cols) return Empty;
  return cells[row][col];
}

BoardView ReadBoard(const BattleCtrl& battle) {
  BoardView view;
  for (int row = 0; row < BoardView::Rows; ++row) {
    for (int col = 0; col < BoardView::Cols; ++col) {
      const BlockCtrl* block = battle.board[row][col];
      if (block == nullptr) continue;
      view.cells[row][col] = block->isCoin ? BoardView::Coin : block->curNumber;
    }
  }
  return view;
}

}  // namespace app
