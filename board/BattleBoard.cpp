// Board coordinates, cell queries and the one-time layout of the tiles.

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "services/PoolCtrl.hpp"

// Keeps the grid `board[row][col]`: it answers where a block sits, where a column is free and how
// far the blocks reach, takes single cells off, and lays out the tiles once. An empty cell is a
// null pointer, and a search that finds nothing returns InvalidRow. Objects are borrowed from
// PoolCtrl and go back to it, so a cell must be cleared whenever its object is released.
engine::GameObject* BattleCtrl::TakeFromPool(EntityType entityType) {
  return PoolCtrl::Instance()->GetObject(entityType);
}

// A null block gives the invalid pair and never matches an empty cell.
BlockCoor BattleCtrl::GetCoorByBlock(const BlockCtrl* block) const {
  for (int row = 0; row < MaxRowNum; ++row) {
    for (int col = 0; col < ColNum; ++col) {
      if (block != nullptr && board[row][col] == block) return {row, col};
    }
  }
  return {InvalidRow, InvalidCol};
}

// A coin counts as free here. With blocks in rows 0 and 1 and a coin in row 2 this returns 2,
// while GetHighestEmptyRowInCol returns 3.
int BattleCtrl::GetHighestRowInColToShoot(int col) const {
  for (int row = 0; row < MaxRowNum; ++row) {
    const BlockCtrl* cell = board[row][col];
    if (cell == nullptr || cell->isCoin) return row;
  }
  return InvalidRow;
}

int BattleCtrl::ShotLandingRow(int col) const {
  if (col < 0 || col >= ColNum) return InvalidRow;
  return GetHighestRowInColToShoot(col);
}

int BattleCtrl::GetHighestEmptyRowInCol(int col) const {
  for (int row = 0; row < MaxRowNum; ++row) {
    if (board[row][col] == nullptr) return row;
  }
  return InvalidRow;
}

// Searches from the last row back, so the first block met has the largest row number; coins do not
// count.
int BattleCtrl::GetHighestExistRow() const {
  for (int row = MaxRowNum - 1; row >= 0; --row) {
    for (int col = 0; col < ColNum; ++col) {
      if (board[row][col] != nullptr && !board[row][col]->isCoin) return row;
    }
  }
  return InvalidRow;
}

void BattleCtrl::RemoveSelected(int i, int j) {
  BlockCtrl* cell = board[i][j];
  if (cell == nullptr) return;
  // A coin that leaves the board frees the way for the next one.
  if (cell->isCoin) hasCoinOnBoard = false;
  PoolCtrl::Instance()->ReleaseObject(&cell->gameObject());
  board[i][j] = nullptr;
}

void BattleCtrl::GenPlaceholders() {
  for (int row = -1; row >= -PlaceholderRowNum; --row) {
    for (int col = 0; col < ColNum; ++col) {
      engine::GameObject* tile = TakeFromPool(EntityType::BlockPlaceholder);
      tile->SetParent(boardTrans, true);
      tile->SetLocalPosition({GetBlockX(col), GetBlockY(row), 0});
      tile->SetLocalScale({BlockScale, BlockScale, 1});
      // DeepestForGameOver falls back on this tile when the board holds no block.
      if (row == -1 && col == 0) highestPlaceholder = tile;
    }
  }
  for (int col = 0; col < ColNum; ++col) {
    engine::GameObject* tile = TakeFromPool(EntityType::BlockPlaceholder);
    const float x = GetBlockX(col);
    tile->SetLocalPosition({x, -8.58f, 0});
    tile->SetLocalScale({BlockScale, BlockScale, 1});
    if (col == 1) {
      if (nextBlockP != nullptr) nextBlockP->SetLocalPosition({x, -11.5f, 0});
      if (blankBlock != nullptr) blankBlock->SetLocalPosition({x - 0.2f, -11.5f, 0});
      if (nextCtxt != nullptr) nextCtxt->SetLocalPosition({x - 2.4f, -11.5f, 0});
    } else if (col == 2) {
      if (whiteBg != nullptr) whiteBg->SetLocalPosition({x, -8.62f, 0});
    } else if (col == 3) {
      if (pauseBtn != nullptr) pauseBtn->SetLocalPosition(tile->localPosition());
    }
  }
}
