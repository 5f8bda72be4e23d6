/*
 * Checks how the autoplay player picks a column for its bullet, using small boards written out by
 * hand. Board turns lists of columns into the grid, and Stack supplies filler blocks that can't
 * match the bullet by accident. The cases then pin the order of the rules: equal neighbours,
 * fewest blocks, nearest the middle, then left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayColumnChoice.hpp"

namespace {

using app::BoardView;

// A one-letter name keeps coins readable inside the board tables.
constexpr int C = BoardView::Coin;

// Columns left to right, each from the top down.
BoardView Board(const std::vector<std::vector<int>>& cols) {
  // Cells that a column does not list keep the view's starting state, so Board({}) is the empty
  // board.
  BoardView board;
  for (std::size_t col = 0; col < cols.size(); ++col) {
    for (std::size_t row = 0; row < cols[col].size(); ++row) board.cells[row][col] = cols[col][row];
  }
  return board;
}

// `count` blocks that never equal the bullets of these cases (1024 and 512 in turn),
// ending in `last` when it is given.
std::vector<int> Stack(int count, int last = 0) {
  std::vector<int> column;
  for (int i = 0; i < count; ++i) column.push_back(i % 2 == 0 ? 1024 : 512);
  // The given value replaces the bottom block instead of adding one: Stack(20, 64) still has 20
  // blocks, with 64 in the last.
  if (last != 0 && count > 0) column.back() = last;
  return column;
}

TEST(AutoplayColumnChoiceTest, EqualNeighbourFirstThenTheShortestColumnNeverAFullOne) {
  struct Case {
    std::string name;
    BoardView board;
    int bullet;
    int column;
  };
  // Two cases traced. With 8 in columns 0 and 2, a bullet 8 in column 1 lands at row 0 between
  // both, while column 0 would touch only one. In the coin's cell case the bullet 2 would land on
  // the coin at row 1, so the 2 beneath it is ignored; columns 0, 1, 3 and 4 tie with one block, 1
  // and 3 are nearest the middle, and the left one wins.
  const Case cases[] = {
      {"empty board: the middle", Board({}), 2, 2},
      {"equal above beats shorter columns", Board({{16, 4}, {}, {}, {}, {}}), 4, 0},
      {"equal on the left", Board({{2, 32, 64}, {4}, {}, {}, {}}), 32, 1},
      {"equal on the right", Board({{}, {}, {}, {4}, {2, 32, 64}}), 32, 3},
      {"equal below a coin's cell does not count", Board({Stack(1), Stack(1), {4, C, 2}, Stack(1), Stack(1)}),
       2, 1},
      {"two equal neighbours beat one", Board({{8}, {}, {8}, {}, {}}), 8, 1},
      {"landing in a coin's cell, under an equal block", Board({{2, 16, C}, {}, {}, {}, {}}), 16, 0},
      {"no equal: fewest blocks", Board({{4}, {}, {4}, {4}, {4}}), 2, 1},
      {"fewest blocks beats the middle", Board({Stack(2), Stack(3), Stack(2), Stack(3), Stack(1)}), 2, 4},
      {"a tie goes to the middle", Board({Stack(2), Stack(2), Stack(1), Stack(1), Stack(2)}), 2, 2},
      {"a tie at equal distance goes left", Board({Stack(3), Stack(1), Stack(2), Stack(1), Stack(3)}), 2, 1},
      {"a coin is no block", Board({{C}, {4}, {4}, {4}, {4}}), 2, 0},
      {"a full column, even under an equal block, is never chosen",
       Board({Stack(20), Stack(20), Stack(20, 64), Stack(20), Stack(19)}), 64, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(app::ChooseColumn(c.board, c.bullet), c.column) << c.name;
}

TEST(AutoplayColumnChoiceTest, NoColumnWhenEveryColumnIsFull) {
  const BoardView full = Board({Stack(20), Stack(20), Stack(20), Stack(20), Stack(20)});
  // -1 is the answer for no column, so a caller must test for it before using the result as an
  // index.
  EXPECT_EQ(app::ChooseColumn(full, 2), -1);
}

TEST(AutoplayColumnChoiceTest, TheLandingCellIsTheFirstEmptyOrCoinCellFromTheTop) {
  const BoardView board = Board({{}, {4}, {4, C, 8}, Stack(20), {2, 4, 8}});
  // The third column lands at row 1, on its coin, although a block lies below; the fourth holds 20
  // blocks and has no landing row.
  const int expected[] = {0, 1, 1, -1, 3};
  for (int col = 0; col < BoardView::Cols; ++col) EXPECT_EQ(board.LandingRow(col), expected[col]) << col;
}

}  // namespace
