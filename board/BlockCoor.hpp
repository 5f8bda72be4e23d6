#pragma once
// A cell of the board: row 0 at the top, column 0 at the left.

struct BlockCoor {
  BlockCoor(int r, int c) : row(r), col(c) {}
  int row;
  int col;
  bool operator==(const BlockCoor&) const = default;
};
