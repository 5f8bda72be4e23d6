// The level bar in a real battle: merges fill it, a full bar pauses the game with the
// level panel once the shot's merges are over, the panel and the coin counter agree,
// and progress outlives the app.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ads/AdsScripts.hpp"
#include "ads/AdsShow.hpp"
#include "board/BlockCtrl.hpp"
#include "engine/adnet/Network.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/CoinReward.hpp"
#include "menus/LevelManager.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

class BattleLevelTest : public BattleFixture {
 protected:
  LevelManager& levels() { return *LevelManager::instance; }
  bool PanelShown() { return levels().levelPanel->activeSelf(); }

  // Column 1 from the ceiling down: 64 32 16 8 4 2. A 2 shot under them merges six times
  // upwards into a single 128 in the top row, a chain well past the panel's delay.
  void BuildChain() {
    int value = 64;
    for (int row = 0; row < 6; ++row, value /= 2) Place(row, 1, value);
    SetBullet(2);
  }
  // The last point of the level comes with the chain's first merge.
  static void OnePointShortOfLevelTwo() {
    Prefs::SetInt("LEVEL", 1);
    Prefs::SetInt("LEVELVAL", 9);
    Prefs::SetInt("STNL", 10);
  }
  // Shoots and runs frames until the panel opens (at most `seconds`), noting whether it
  // paused a battle that was still resolving the shot.
  bool ShootUntilThePanelOpens(int col, double seconds, bool& openedMidChain) {
    PressAt(ColumnX(col), 0);
    ReleaseAt(ColumnX(col), 0);
    const double end = world().time().unscaledTime + seconds;
    while (!PanelShown() && world().time().unscaledTime < end) host->Frame();
    openedMidChain = PanelShown() && battle().prevGameState == GameSate::ProcessingInput;
    return PanelShown();
  }
  // Every block on the board rests in its own cell at its normal size, and no other
  // block is left on the board's layer (an absorbed block stopped half-way would be).
  void ExpectBoardAtRest() {
    std::vector<const engine::GameObject*> onBoard;
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
      for (int col = 0; col < 5; ++col) {
        const BlockCtrl* block = battle().board[row][col];
        if (block == nullptr) continue;
        const engine::GameObject& object = block->gameObject();
        onBoard.push_back(&object);
        const engine::Vec3 at = object.localPosition();
        const engine::Vec2 cell = BattleCtrl::GetBlockPos(row, col);
        EXPECT_NEAR(at.x, cell.x, 1e-3) << "row " << row << " col " << col;
        EXPECT_NEAR(at.y, cell.y, 1e-3) << "row " << row << " col " << col;
        EXPECT_NEAR(object.localScale().x, 1, 1e-3) << "row " << row << " col " << col << " still pops";
      }
    }
    const engine::GameObject& layer = *battle().boardTrans;
    for (std::size_t i = 0; i < layer.childCount(); ++i) {
      const engine::GameObject& child = *layer.GetChild(i);
      if (!child.activeSelf() || child.GetComponent<BlockCtrl>() == nullptr) continue;
      EXPECT_NE(std::find(onBoard.begin(), onBoard.end(), &child), onBoard.end())
          << "a block outside every cell, at y " << child.localPosition().y;
    }
  }
  const std::string& CounterText() { return coinReward::instance->counter->text(); }
  const std::string& PanelCoinText() { return levels().coinTxt->text(); }
  void ExpectBothShowTheBalance(const char* when) {
    EXPECT_EQ(CounterText(), std::to_string(Setting::GetCoin())) << "the counter at the top, " << when;
    EXPECT_EQ(PanelCoinText(), std::to_string(Setting::GetCoin())) << "the panel, " << when;
  }
};

TEST_F(BattleLevelTest, TheTenthMergePausesTheGameWithTheLevelPanelAndResumingPaysFive) {
  LoadBattle([] { Prefs::SetInt("Setting_KeyCoin", 50); });
  StartGame();
  for (int i = 0; i < 9; ++i) MergeOnce();
  EXPECT_EQ(levels().CurrentLevel(), 1);
  EXPECT_EQ(levels().CurrentScore(), 9);
  MergeOnce();
  EXPECT_EQ(levels().CurrentLevel(), 2);
  EXPECT_EQ(levels().CurrentScore(), 0);
  EXPECT_EQ(levels().scoreToNextLevel, 15);
  EXPECT_EQ(Prefs::GetInt("STNL"), 15);
  EXPECT_FALSE(PanelShown()) << "the panel waits 1.5 s";
  host->RunFor(1.6);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(battle().curGameState, GameSate::Pause);
  EXPECT_EQ(world().time().timeScale, 0);
  const int coins = Setting::GetCoin();
  ASSERT_TRUE(Click("OnLevelClickResume"));
  EXPECT_EQ(Setting::GetCoin(), coins + 5);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_EQ(world().time().timeScale, 1);
  host->RunFor(0.5);
  EXPECT_EQ(coinReward::instance->counter->text(), std::to_string(coins + 5))
      << "the counter shows the reward";
}

TEST_F(BattleLevelTest, ALevelPaidByTheDoubleRewardPaysNothingMoreOnResume) {
  LoadBattle();
  StartGame();
  levels().AddScore(10);
  host->RunFor(1.6);
  ASSERT_TRUE(PanelShown());
  levels().isDouble = true;  // what the rewarded video sets, with its own 10 coins
  const int coins = Setting::GetCoin();
  ASSERT_TRUE(Click("OnLevelClickResume"));
  EXPECT_EQ(Setting::GetCoin(), coins);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
}

TEST_F(BattleLevelTest, ALevelUpMidChainOpensThePanelOnlyAfterTheChainsLastMerge) {
  LoadBattle(OnePointShortOfLevelTwo);
  StartGame();
  BuildChain();
  bool midChain = true;
  ASSERT_TRUE(ShootUntilThePanelOpens(1, 10, midChain));
  EXPECT_FALSE(midChain) << "the panel stopped the chain";
  EXPECT_EQ(levels().CurrentLevel(), 2);
  EXPECT_EQ(battle().prevGameState, GameSate::WaittingInput);
  EXPECT_EQ(battle().curGameState, GameSate::Pause);
  EXPECT_EQ(world().time().timeScale, 0);
  EXPECT_EQ(Cell(0, 1), 128) << "every merge of the chain is done";
  for (int row = 1; row < 7; ++row) EXPECT_EQ(Cell(row, 1), 0) << "row " << row;
  ExpectBoardAtRest();

  ASSERT_TRUE(Click("OnLevelClickResume"));
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  host->RunFor(1);
  EXPECT_EQ(Cell(0, 1), 128);
  ExpectBoardAtRest();
}

TEST_F(BattleLevelTest, APanelDueBeforeAShotStillWaitsForItsMerges) {
  LoadBattle();
  StartGame();
  BuildChain();
  levels().AddScore(levels().scoreToNextLevel - levels().CurrentScore());
  host->RunFor(LevelManager::LevelPanelDelay - 0.2);
  ASSERT_FALSE(PanelShown());
  // The delay runs out while the shot merges.
  bool midChain = true;
  ASSERT_TRUE(ShootUntilThePanelOpens(1, 10, midChain));
  EXPECT_FALSE(midChain);
  EXPECT_EQ(Cell(0, 1), 128);
  ExpectBoardAtRest();
}

// The chain pays a streak's 10 coins as it ends, just as the panel opens; the pile's
// coins arrive under the panel, the doubled reward (when watched) is paid under it too,
// and resuming pays the plain reward unless the doubled one was taken.
struct CoinsCase {
  const char* name;
  bool watchDouble;
  int paidInAll;  // streak + level
  friend void PrintTo(const CoinsCase& c, std::ostream* out) { *out << c.name; }
};

class BattleLevelCoinsTest : public BattleLevelTest, public ::testing::WithParamInterface<CoinsCase> {
 protected:
  void LoadFilledBattle() {
    LoadBattle([this] {
      OnePointShortOfLevelTwo();
      Prefs::SetInt("Setting_KeyCoin", 50);
      host->ads().SetFillAll(1);
      host->ads().SetFill(adnet::Format::AppOpen, 0);
      host->ads().SetFill(adnet::Format::Interstitial, 0);
      host->ads().SetLatency(0);
    });
    host->RunFor(AdsShow::BannerWait + 0.1);
  }
};

TEST_P(BattleLevelCoinsTest, TheCounterAtTheTopAndThePanelShowTheStoredBalance) {
  const CoinsCase& c = GetParam();
  LoadFilledBattle();
  StartGame();
  const int start = Setting::GetCoin();
  ASSERT_EQ(CounterText(), std::to_string(start));
  BuildChain();
  bool midChain = true;
  ASSERT_TRUE(ShootUntilThePanelOpens(1, 10, midChain));
  ExpectBothShowTheBalance("as the panel opens");
  host->RunFor(1);  // the streak's pile pays in real time
  EXPECT_EQ(Setting::GetCoin(), start + 10) << "the streak";
  ExpectBothShowTheBalance("once the streak's coins are in");

  if (c.watchDouble) {
    AdsScripts::instance->ShowRewardedAd(3);
    ASSERT_TRUE(host->ads().coversApp());
    host->RunFor(adnet::Network::kRewardedCountdown + 0.2);
    ASSERT_TRUE(host->ads().Close());
    host->Frames(3);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(levels().isDouble);
    EXPECT_EQ(Setting::GetCoin(), start + 20);
    ExpectBothShowTheBalance("after the doubled reward");
  }

  ASSERT_TRUE(Click("OnLevelClickResume"));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Setting::GetCoin(), start + c.paidInAll);
  ExpectBothShowTheBalance("as the panel closes");
  host->RunFor(1);
  EXPECT_EQ(Setting::GetCoin(), start + c.paidInAll);
  ExpectBothShowTheBalance("after resuming");
}

INSTANTIATE_TEST_SUITE_P(Rewards, BattleLevelCoinsTest,
                         ::testing::Values(CoinsCase{"PlainFive", false, 15},
                                           CoinsCase{"DoubledTen", true, 20}),
                         [](const ::testing::TestParamInfo<CoinsCase>& tested) {
                           return std::string(tested.param.name);
                         });

TEST_F(BattleLevelTest, ProgressSurvivesAKillAfterTheAppWentAway) {
  LoadBattle([] {
    Prefs::SetInt("LEVEL", 3);
    Prefs::SetInt("LEVELVAL", 6);
    Prefs::SetInt("STNL", 20);
  });
  StartGame();
  MergeOnce();
  host->GoToBackground();
  KillAndRelaunch();
  EXPECT_EQ(levels().CurrentLevel(), 3);
  EXPECT_EQ(levels().CurrentScore(), 7);
  EXPECT_EQ(levels().scoreToNextLevel, 20);
}

}  // namespace
