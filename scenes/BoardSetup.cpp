#include "scenes/BoardSetup.hpp"

#include "board/BattleCtrl.hpp"
#include "services/PoolCtrl.hpp"

namespace board_setup {

namespace {

// A fresh piece from the pool, resting in the cell (not yet in the board array).
BlockCtrl* TakeIntoCell(BattleCtrl& battle, int row, int col, EntityType type) {
  PoolCtrl* pools = PoolCtrl::Instance();
  if (pools == nullptr || battle.boardTrans == nullptr) return nullptr;
  battle.RemoveSelected(row, col);
  engine::GameObject* object = pools->GetObject(type);
  if (object == nullptr) return nullptr;
  auto* piece = object->GetComponent<BlockCtrl>();
  if (piece == nullptr) {
    pools->ReleaseObject(object);
    return nullptr;
  }
  object->SetParent(battle.boardTrans, true);
  object->SetLocalPosition({BattleCtrl::GetBlockX(col), BattleCtrl::GetBlockY(row), 0});
  object->SetLocalScale({1, 1, 1});
  return piece;
}

}  // namespace

std::string PlaceBlock(BattleCtrl& battle, int row, int col, int value) {
  BlockCtrl* block = TakeIntoCell(battle, row, col, EntityType::Block);
  if (block == nullptr) return "no block to place: the battle's pools are not there";
  block->SetNumber(value);
  block->SetSortingLayerAfterShooting();
  battle.board[row][col] = block;
  return {};
}

std::string PlaceCoin(BattleCtrl& battle, int row, int col) {
  BlockCtrl* coin = TakeIntoCell(battle, row, col, EntityType::Coin);
  if (coin == nullptr) return "no coin to place: the battle's pools are not there";
  battle.board[row][col] = coin;
  battle.hasCoinOnBoard = true;
  return {};
}

void EmptyCell(BattleCtrl& battle, int row, int col) { battle.RemoveSelected(row, col); }

std::string SetBullet(BattleCtrl& battle, int value) {
  if (battle.curBullet == nullptr) return "there is no bullet in the launcher yet (press PLAY first)";
  battle.number = value;
  battle.curBullet->SetNumber(value);
  battle.curBullet->SetSortingLayerBeforeShooting();
  return {};
}

}  // namespace board_setup
