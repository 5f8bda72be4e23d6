#pragma once
// What the autoplay player sees of the board: a plain copy of the cells, read from the
// battle each time it decides, so that its strategy is a pure function of what is on
// screen and can be tried on boards written by hand.

#include <array>

class BattleCtrl;

namespace app {

struct BoardView {
  static constexpr int Empty = 0;
  static constexpr int Coin = -1;
  static constexpr int Cols = 5;
  static constexpr int Rows = 20;

  // Row 0 at the top, column 0 at the left: Empty, Coin or a block's value.
  std::array<std::array<int, Cols>, Rows> cells{};

  // The cell a shot up this column stops in (the first empty or coin cell from the
  // top, as the battle finds it), or -1 when the column is full.
  int LandingRow(int col) const;
  int BlockCount(int col) const;
  int At(int row, int col) const;  // Empty outside the board
};

BoardView ReadBoard(const BattleCtrl& battle);

}  // namespace app
