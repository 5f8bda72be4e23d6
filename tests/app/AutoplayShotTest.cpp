#include <string>

#include "engine/core/GameObject.hpp"
#include "menus/LevelManager.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayShotTest : public AutoplayBattleTest {
 protected:
  // Plays on until the launcher has taken a new block and the shot has come to rest.
  bool PlayOneShot() {
    const BlockCtrl* bullet = battle().curBullet;
    return PlayUntil([this, bullet] {
      return battle().curBullet != bullet && battle().curGameState == GameSate::WaittingInput;
    });
  }
};

// Each column in turn is the only empty one, so the rule picks it; the block must
// arrive there, which only happens when the finger's pixels map onto that column.
TEST_F(AutoplayShotTest, EveryShotLandsInTheColumnTheRulePicks) {
  for (int target = 0; target < BattleCtrl::ColNum; ++target) {
    player = app::AutoplayPlayer();
    Boot();
    ASSERT_TRUE(PlayToFirstAim()) << target;
    for (int col = 0; col < BattleCtrl::ColNum; ++col) {
      if (col != target) Place(0, col, 64);
    }
    SetBullet(2);
    ASSERT_TRUE(PlayOneShot()) << target;
    EXPECT_EQ(player.lastAimedColumn(), target);
    EXPECT_EQ(Cell(0, target), 2) << "shot aimed at column " << target;
    EXPECT_EQ(player.currentGame().shots, 1);
  }
}

TEST_F(AutoplayShotTest, AShotMergesWithTheEqualBlockItWasAimedAt) {
  Boot();
  ASSERT_TRUE(PlayToFirstAim());
  Place(0, 0, 32);
  Place(1, 0, 16);
  Place(0, 2, 4);
  Place(0, 3, 4);
  Place(0, 4, 4);
  SetBullet(16);
  // Column 1 is the emptiest, but column 0 ends in a 16.
  ASSERT_TRUE(PlayOneShot());
  EXPECT_EQ(player.lastAimedColumn(), 0);
  EXPECT_EQ(Cell(0, 0), 64) << "16 + 16, then 32 + 32";
  EXPECT_EQ(battle().scoreVal, 32 + 64);
  EXPECT_EQ(player.currentGame().merges, 2);
}

TEST_F(AutoplayShotTest, HoldsFireWhileTheLevelUpBurstAnnouncesThePanel) {
  Boot();
  ASSERT_TRUE(PlayToFirstAim());
  engine::GameObject& burst = *LevelManager::instance->lvlEffectObj;
  burst.SetActive(true);
  const BlockCtrl* bullet = battle().curBullet;
  for (int frame = 0; frame < 120; ++frame) {
    player.BeforeFrame(host().world());
    host().Frame();
  }
  EXPECT_EQ(player.lastSituation(), app::Situation::LevelUp);
  EXPECT_EQ(battle().curBullet, bullet) << "no shot while the burst plays";
  burst.SetActive(false);
  EXPECT_TRUE(PlayUntil([&] { return battle().curBullet != bullet; }, 10));
}

}  // namespace
