/*
 * Checks the launcher of a loaded battle screen: which value the next bullet gets, with and
 * without boosters, and where a shot ends up. The value tests seed the store entries GenBullet
 * depends on and draw bullets directly through NextBulletValue. The shooting tests start a game,
 * lay out blocks and bullet by hand, then press and release over a column. ShootAt serves where
 * the finished turn matters; a separate press and release serves where the moment of the shot or
 * its flight does.
 */
#include <map>

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "services/PoolCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

class BattleShootTest : public BattleFixture {
 protected:
  // Makes a bullet and gives the previous one back, so the pools stay put.
  int NextBulletValue() {
    // The screen may have no bullet yet on the first call. Later calls return the old one, or 1200
    // draws would keep taking objects from the pool.
    if (BlockCtrl* old = battle().curBullet) PoolCtrl::Instance()->ReleaseObject(&old->gameObject());
    battle().GenBullet();
    return battle().curBullet->curNumber;
  }
};

TEST_F(BattleShootTest, PlainBulletsAreTwoToSixtyFourEquallyOften) {
  LoadBattle();
  std::map<int, int> seen;
  for (int i = 0; i < 1200; ++i) ++seen[NextBulletValue()];
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [value, count] : seen) {
    EXPECT_TRUE(value == 2 || value == 4 || value == 8 || value == 16 || value == 32 || value == 64) << value;
    // 1200 draws over six values give 200 each on average, with a standard deviation of about 13.
    // A margin of 60 is more than four of those, so chance alone hardly ever fails the test.
    EXPECT_NEAR(count, 200, 60) << value;
  }
}

TEST_F(BattleShootTest, The512BoosterGivesOneBulletOf512) {
  LoadBattle([] { Prefs::SetInt("B1", 1); });
  EXPECT_EQ(NextBulletValue(), 512);
  EXPECT_EQ(Prefs::GetInt("B1", -1), 0);
  EXPECT_LE(NextBulletValue(), 64);
}

TEST_F(BattleShootTest, ThePreviewBoosterShowsTheNextValueAndKeeps512Pending) {
  LoadBattle([] { Prefs::SetInt("NEXTB", 1); });
  const int first = NextBulletValue();
  EXPECT_LE(first, 64) << "the first bullet after taking the booster is random";
  EXPECT_EQ(Prefs::GetInt("COUNT", -1), 1);
  Prefs::SetInt("B1", 1);
  ASSERT_NE(battle().defaultBlock, nullptr);
  for (int i = 0; i < 20; ++i) {
    // The preview has to be read before the draw, because the draw uses it up and puts a new one
    // in its place.
    const int shown = battle().rand;
    ASSERT_GE(shown, 2);
    EXPECT_EQ(NextBulletValue(), shown);
  }
  EXPECT_EQ(Prefs::GetInt("B1", -1), 1) << "the 512 waits while the preview rules";
  EXPECT_FALSE(battle().blankBlock->activeSelf());
}

// The preview's digits are the pool's: a new preview gives the old one's back first,
// so the pool neither runs dry nor keeps objects that are gone.
TEST_F(BattleShootTest, EachNewPreviewGivesTheOldOnesDigitsBackToThePool) {
  LoadBattle([] { Prefs::SetInt("NEXTB", 1); });
  NextBulletValue();
  // Counted with the first preview already on show. Without the return, 50 further previews would
  // take at least 50 digits, far beyond the margin of 4.
  const int ready = PoolCtrl::Instance()->GetAvaiableCount(EntityType::Digit);
  for (int i = 0; i < 50; ++i) NextBulletValue();
  // Bullets and previews of one or two digits: the count moves by a few at most.
  EXPECT_NEAR(PoolCtrl::Instance()->GetAvaiableCount(EntityType::Digit), ready, 4);
}

TEST_F(BattleShootTest, AReloadedScreenWithThePreviewOnDrawsAFreshPreviewInsteadOfAZeroBullet) {
  LoadBattle([] {
    // The store says a first bullet was already drawn, but the previewed value lives in the screen
    // and is gone after a reload. Taking it unchecked would load a bullet of 0.
    Prefs::SetInt("NEXTB", 1);
    Prefs::SetInt("COUNT", 1);
  });
  ASSERT_TRUE(Click("PlayGameNow"));
  const int value = battle().curBullet->curNumber;
  EXPECT_TRUE(value >= 2 && value <= 64) << value;
  EXPECT_GE(battle().rand, 2);
  EXPECT_NE(battle().defaultBlock, nullptr);
}

TEST_F(BattleShootTest, AShotLandsUnderTheBlocksAndTheLauncherRefillsAtOnce) {
  LoadBattle();
  StartGame();
  Place(0, 3, 2);
  SetBullet(8);
  // Kept to show that the object that left the launcher is the very one that ends up on the board.
  BlockCtrl* shot = battle().curBullet;
  PressAt(ColumnX(3), 0);
  ReleaseAt(ColumnX(3), 0);
  EXPECT_EQ(battle().curGameState, GameSate::ProcessingInput);
  EXPECT_NE(battle().curBullet, shot) << "the next bullet is made at the moment of the shot";
  WaitForTurnEnd();
  EXPECT_EQ(battle().board[1][3], shot);
  EXPECT_EQ(Cell(1, 3), 8);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
}

TEST_F(BattleShootTest, FlightTimeGrowsWithDistanceAndShotSpeed) {
  struct Case {
    float speed;
    double seconds;  // 17.21 units from the launcher to row 0 at the highest board
  };
  for (const Case c : {Case{40, 17.21 / 40}, Case{70, 17.21 / 70}}) {
    LoadBattle();
    StartGame();
    battle().shootSpeed = c.speed;
    PressAt(ColumnX(0), 0);
    ReleaseAt(ColumnX(0), 0);
    const double released = world().time().time;
    while (battle().board[0][0] == nullptr && world().time().time - released < 2) host->Frame();
    // The flight should take about 0.43 s at speed 40 and 0.25 s at 70. The margin of 0.025 s
    // allows for a landing being noticed only between frames, and is well under the gap between
    // the two.
    EXPECT_NEAR(world().time().time - released, c.seconds, 1.5 / 60) << c.speed;
    CloseBattle();
  }
}

TEST_F(BattleShootTest, AReleaseOutsideTheColumnsOrIntoAFullColumnEndsTheTurnWithoutAShot) {
  LoadBattle();
  StartGame();
  BlockCtrl* bullet = battle().curBullet;
  PressAt(7, 0);
  ReleaseAt(7, 0);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_EQ(battle().curBullet, bullet);

  // A column full to row 19; the board is lifted high so the game is not over.
  for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) Place(row, 2, row % 2 == 0 ? 2 : 4);
  battle().boardTrans->SetPosition({0, 60, 0});
  PressAt(ColumnX(2), 0);
  ReleaseAt(ColumnX(2), 0);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_EQ(battle().curBullet, bullet) << "the bullet stays in the launcher";
  // Odd rows were filled with 4 and even ones with 2, so no two neighbours in the column are equal
  // and nothing merges to make room.
  EXPECT_EQ(Cell(19, 2), 4);
}

TEST_F(BattleShootTest, AShotIntoACoinsCellCollectsIt) {
  LoadBattle();
  StartGame();
  Place(0, 1, 16);
  PlaceCoin(1, 1);
  SetBullet(2);
  // Read before the shot. The 2 lands under a 16 and merges with nothing, so the 10 coins can come
  // only from the coin in its cell.
  const int coins = Prefs::GetInt("Setting_KeyCoin");
  ShootAt(1);
  EXPECT_EQ(Cell(1, 1), 2);
  host->RunFor(0.6);  // the reward pile lands
  EXPECT_EQ(Prefs::GetInt("Setting_KeyCoin"), coins + 10);
}

}  // namespace
