#pragma once
// The autoplay player's one rule for aiming. For each column that is not full it
// looks at the landing cell: a column whose landing cell touches a block of the
// bullet's value (left, right or the block it stops under) merges at once and is
// preferred, the more equal neighbours the better. Otherwise the board is kept flat:
// the column with the fewest blocks. Remaining ties go to the column nearest the
// middle, then to the left one.

#include "app/AutoplayBoardView.hpp"

namespace app {

// The column to shoot `bulletValue` into, or -1 when every column is full.
int ChooseColumn(const BoardView& board, int bulletValue);

// How many of the landing cell's neighbours (left, right, above) hold `value`.
int EqualNeighbours(const BoardView& board, int col, int value);

}  // namespace app
