// The launcher's warning as the board comes down to it.

#include "board/LauncherDanger.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

// Taken from the component, and the heights below are offsets from it through kEnd, so they follow
// when the launcher or the end gap moves.
constexpr float kLauncher = LauncherDanger::kLauncherY;
// The lowest block's centre where the game ends.
constexpr float kEnd = kLauncher + LauncherDanger::kEndGap;

TEST(LauncherDangerLevelTest, RisesOverTheLastTwoRowsOfRoom) {
  struct Case {
    float lowestY, launcherY, level;
  };
  // The level falls in a straight line from 1 at the end to 0 at 4.88 above it, and is held to
  // that range beyond either side. So 0.5 above the end gives 1 - 0.5 / 4.88 = 0.8975. The 4.88 is
  // written out here, so a change of the warning's reach must be carried into these numbers.
  const Case cases[] = {
      {kEnd + 6, kLauncher, 0},        {kEnd + 4.88f, kLauncher, 0},        {kEnd + 3.66f, kLauncher, 0.25f},
      {kEnd + 2.44f, kLauncher, 0.5f}, {kEnd + 0.5f, kLauncher, 0.8975f},   {kEnd, kLauncher, 1},
      {kEnd - 3, kLauncher, 1},        {kEnd + 1.44f, kLauncher - 1, 0.5f},  // the launcher lower: all moves
                                                                             // down
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LauncherDanger::DangerLevel(c.lowestY, c.launcherY), c.level, 1e-4f)
        << "lowest block at " << c.lowestY << ", launcher at " << c.launcherY;
  }
}

// The board is moved by hand and a frame run, then both the computed level and the alpha really
// set on the two glows are read. The helpers need a loaded battle.
class LauncherDangerTest : public BattleFixture {
 protected:
  LauncherDanger& danger() { return *world().FindObject("controllers")->GetComponent<LauncherDanger>(); }
  float Glow() { return danger().bandGlow->color().a; }
  float BulletGlow() { return danger().bulletGlow->color().a; }
  // Puts the board so that the block in row 4 has its centre at `y`, then runs a frame.
  void LowestBlockAt(float y) {
    // The board's own height plus the row's offset within it gives `y`. This holds for the lowest
    // block only while row 4 is the lowest one filled, so each test places a block there first.
    battle().boardTrans->SetPosition({0, y - BattleCtrl::GetBlockY(4), 0});
    host->Frame();
  }
};

TEST_F(LauncherDangerTest, GlowsOnlyWithinTwoRowsOfTheEndAndGoesOutWhenTheBoardRises) {
  LoadBattle();
  StartGame();
  Place(4, 2, 8);
  LowestBlockAt(kEnd + 2 * BattleCtrl::BlockWidth + 0.1f);
  EXPECT_EQ(danger().level(), 0);
  EXPECT_EQ(Glow(), 0);
  EXPECT_EQ(BulletGlow(), 0);

  // Just inside the reach: by the table's line about 0.2 / 4.88 = 0.04, against about 0.94 at 0.3
  // above the end.
  LowestBlockAt(kEnd + 2 * BattleCtrl::BlockWidth - 0.2f);
  EXPECT_GT(danger().level(), 0);
  EXPECT_GT(Glow(), 0);
  const float faint = Glow();
  LowestBlockAt(kEnd + 0.3f);
  EXPECT_GT(danger().level(), 0.85f);
  EXPECT_GT(BulletGlow(), 0);
  EXPECT_GT(Glow(), faint) << "stronger as the end comes closer";
  EXPECT_FALSE(battle().IsGameOver()) << "a warning, not the end yet";

  LowestBlockAt(kEnd + 6);
  EXPECT_EQ(Glow(), 0) << "out again once the board has risen clear";
  EXPECT_EQ(BulletGlow(), 0);
}

TEST_F(LauncherDangerTest, TheWarningReachesFullWhereTheGameEnds) {
  LoadBattle();
  StartGame();
  Place(4, 2, 8);
  // The same line as the end of the game.
  battle().boardTrans->SetPosition({0, kEnd + 0.02f - BattleCtrl::GetBlockY(4), 0});
  // Asked straight after the move, with no frame between, so the board stands exactly 0.02 to
  // either side of the line.
  EXPECT_FALSE(battle().IsGameOver());
  battle().boardTrans->SetPosition({0, kEnd - 0.02f - BattleCtrl::GetBlockY(4), 0});
  EXPECT_TRUE(battle().IsGameOver());
  EXPECT_EQ(LauncherDanger::DangerLevel(kEnd - 0.02f, kLauncher), 1);
  EXPECT_LT(LauncherDanger::DangerLevel(kEnd + 0.02f, kLauncher), 1);
}

TEST_F(LauncherDangerTest, ThePulseHoldsStillInPauseAndTheGlowGoesAtTheEnd) {
  LoadBattle();
  StartGame();
  Place(4, 2, 8);
  LowestBlockAt(kEnd + 1);
  battle().OnClickPause();
  host->Frame();
  const float held = Glow();
  EXPECT_GT(held, 0);
  host->RunFor(0.5);
  // Exact equality, since any step of the pulse in that half second would change the alpha.
  EXPECT_EQ(Glow(), held);
  ASSERT_TRUE(Click("OnClickResume"));
  host->RunFor(0.25);
  // Only a difference is asked for, as the pulse may stand higher or lower by now.
  EXPECT_NE(Glow(), held) << "pulsing again";

  // A limit in unscaled time, so a game that never ends fails the check below instead of hanging
  // the test.
  const double end = world().time().unscaledTime + 20;
  while (battle().curGameState != GameSate::GameOver && world().time().unscaledTime < end) host->Frame();
  ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  host->Frame();
  EXPECT_EQ(Glow(), 0);
  EXPECT_EQ(BulletGlow(), 0);
}

}  // namespace
