// The level bar in a real battle: merges fill it, a full bar pauses the game with the
// level panel, and progress outlives the app.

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
  // One merge step: an 8 shot under an 8 in column 1.
  void MergeOnce() {
    Place(0, 1, 8);
    SetBullet(8);
    ShootAt(1);
    ASSERT_EQ(Cell(0, 1), 16);
    Place(0, 1, 2);  // nothing to merge with next time
  }

  LevelManager& levels() { return *LevelManager::instance; }
  bool PanelShown() { return levels().levelPanel->activeSelf(); }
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
