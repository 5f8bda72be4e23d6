#include "app/AutoplayColumnChoice.hpp"

#include <cstdlib>
#include <tuple>

namespace app {

namespace {

constexpr int kMiddleCol = BoardView::Cols / 2;

// Larger is better; compared as a tuple so that each criterion only breaks the ties
// of the one before it.
std::tuple<int, int, int> Preference(const BoardView& board, int col, int value) {
  return {EqualNeighbours(board, col, value), -board.BlockCount(col), -std::abs(col - kMiddleCol)};
}

}  // namespace

int EqualNeighbours(const BoardView& board, int col, int value) {
  const int row = board.LandingRow(col);
  if (row < 0) return 0;
  int equal = 0;
  for (const int neighbour : {board.At(row, col - 1), board.At(row, col + 1), board.At(row - 1, col)}) {
    equal += neighbour == value ? 1 : 0;
  }
  return equal;
}

int ChooseColumn(const BoardView& board, int bulletValue) {
  int best = -1;
  for (int col = 0; col < BoardView::Cols; ++col) {
    if (board.LandingRow(col) < 0) continue;
    // Strictly better only: on a full tie the column met first (the left one) stays.
    if (best < 0 || Preference(board, col, bulletValue) > Preference(board, best, bulletValue)) best = col;
  }
  return best;
}

}  // namespace app
