/*
 * These tests check when coins appear on the board and how they behave there. A finished turn
 * takes one draw from a window of CoinWindow draws, unless a coin already lies on the board. The
 * tests end turns without shooting, look for the cell that reads -1, and remove the coin to let
 * the draws go on. The last two tests use real shots to check merging beside a coin and that the
 * pools never have to grow.
 */
#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/PoolCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleCoinsTest : public BattleFixture {
 protected:
  // One finished turn without a shot: a release beside the columns.
  void EmptyTurn() {
    PressAt(7, 0);
    ReleaseAt(7, 0);
    WaitForTurnEnd();
    battle().boardTrans->SetPosition({0, BattleCtrl::BoardMoveUpMaxY, 0});  // never sink to the end
  }
  // The cell of the board's coin, or (-1, -1).
  BlockCoor CoinCell() {
    for (int r = 0; r < BattleCtrl::MaxRowNum; ++r) {
      for (int c = 0; c < BattleCtrl::ColNum; ++c) {
        if (Cell(r, c) == -1) return {r, c};
      }
    }
    return {-1, -1};
  }
};

TEST_F(BattleCoinsTest, EveryWindowOfFifteenDrawsPlacesExactlyOneCoinAtAnyPosition) {
  LoadBattle();
  StartGame();
  constexpr int kWindows = 60;
  std::array<int, BattleCtrl::CoinWindow> positions{};
  for (int window = 0; window < kWindows; ++window) {
    int coins = 0;
    for (int draw = 0; draw < BattleCtrl::CoinWindow; ++draw) {
      EmptyTurn();
      const BlockCoor coin = CoinCell();
      if (coin.row < 0) continue;
      ++coins;
      ++positions[static_cast<std::size_t>(draw)];
      EXPECT_EQ(coin.row, 0) << "a coin takes the first empty cell of its column";
      // Taking it away frees the mark, so the draws go on.
      battle().RemoveSelected(coin.row, coin.col);
      EXPECT_FALSE(battle().hasCoinOnBoard);
    }
    // One coin per window and an empty list at its end together show that windows do not overlap:
    // the next draw starts a new one.
    ASSERT_EQ(coins, 1) << "window " << window;
    ASSERT_TRUE(battle().listToCheckGenCoin.empty()) << "the window is used up exactly";
  }
  // Sixty coins over fifteen positions average four each, so asking for ten positions in use
  // leaves room for chance yet fails if the coin favours a few.
  int seen = 0;
  for (int count : positions) seen += count > 0 ? 1 : 0;
  EXPECT_GE(seen, 10) << "the coin's turn is spread over the window";
}

TEST_F(BattleCoinsTest, ACoinOnTheBoardStopsTheDraws) {
  LoadBattle();
  StartGame();
  PlaceCoin(0, 2);
  // Twenty turns are not a multiple of fifteen, so had draws been taken, a partly used window
  // would be left in the list.
  for (int i = 0; i < 20; ++i) EmptyTurn();
  EXPECT_TRUE(battle().listToCheckGenCoin.empty()) << "no draw was taken while the coin lies there";
}

TEST_F(BattleCoinsTest, CoinsNeverMergeButBlocksBesideThemDo) {
  LoadBattle();
  StartGame();
  // The coin is given the same number as the shot, so only its being a coin can keep the two from
  // merging.
  PlaceCoin(0, 1)->curNumber = 4;
  Place(0, 3, 4);
  Place(1, 3, 2);
  SetBullet(4);
  ShootAt(2);
  EXPECT_EQ(Cell(0, 1), -1);
  EXPECT_EQ(Cell(0, 2), 8) << "merged with the block on the right, not the coin";
}

TEST_F(BattleCoinsTest, AWholeGameDrawsFromThePoolsWithoutGrowingThem) {
  LoadBattle();
  StartGame();
  engine::LogCapture log;
  for (int shot = 0; shot < 40 && battle().curGameState != GameSate::GameOver; ++shot) {
    // A shot needs the board to be waiting for input, so a pending start tap is given and a
    // congratulations dialog is closed first.
    if (battle().curGameState == GameSate::WaittingStart) TapAt(0, 0);
    if (battle().curGameState == GameSate::Pause) Click("OnClickOK");
    ShootAt(shot % BattleCtrl::ColNum);
  }
  EXPECT_EQ(log.CountContaining("Add To Pool"), 0u);
  EXPECT_GT(PoolCtrl::Instance()->GetAvaiableCount(EntityType::Digit), 0);
}

}  // namespace
