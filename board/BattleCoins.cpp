// Coins on the board: one chance in every window of fifteen finished turns.

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/AudioCtrl.hpp"
#include "services/MathUtil.hpp"
#include "services/PoolCtrl.hpp"

// Deals coins from a shuffled bag of CoinWindow entries, one of them true. CheckAndAddCoinToBoard
// draws one entry a call and refills the bag when it is empty; a true entry puts a coin in the
// first empty row of a random column. While hasCoinOnBoard is set nothing is drawn, so the bag
// waits until the coin is gone.
void BattleCtrl::RefreshListToCheckGenCoin() {
  for (int i = 0; i < CoinWindow - 1; ++i) listToCheckGenCoin.push_back(false);
  listToCheckGenCoin.push_back(true);
  listToCheckGenCoin = MathUtil::GetShuffle(listToCheckGenCoin);
}

void BattleCtrl::CheckAndAddCoinToBoard() {
  if (hasCoinOnBoard) return;
  if (listToCheckGenCoin.empty()) RefreshListToCheckGenCoin();
  const bool placeCoin = listToCheckGenCoin.back();
  listToCheckGenCoin.pop_back();
  if (!placeCoin) return;
  hasCoinOnBoard = true;
  const int col = engine::Random::Range(0, ColNum);
  const int row = GetHighestEmptyRowInCol(col);
  if (row == InvalidRow) return;
  engine::GameObject* coin = PoolCtrl::Instance()->GetObject(EntityType::Coin);
  coin->SetParent(boardTrans, true);
  const engine::Vec2 cell = GetBlockPos(row, col);
  coin->SetLocalPosition({cell.x, cell.y, 0});
  board[row][col] = coin->GetComponent<BlockCtrl>();
  // Starts at nothing, overshoots to 1.1 and settles at 1.0 after 0.25 seconds.
  coin->SetLocalScale({0, 0, 0});
  engine::Tweens::Sequence()
      .Append(engine::DOScale(*coin, 1.1f, 0.15f))
      .Append(engine::DOScale(*coin, 1.0f, 0.1f))
      .SetLink(*coin);
}

// Leaves `board` alone: the coin's cell is the caller's to overwrite or clear.
void BattleCtrl::EarnCoin(BlockCtrl* blockCtrl) {
  AudioCtrl::PlayNow(&AudioCtrl::coin);
  PoolCtrl::Instance()->ReleaseObject(&blockCtrl->gameObject());
  hasCoinOnBoard = false;
}
