/*
 * Starts the battle on a store with chosen keys and checks what that start writes back, shows and
 * leaves in the launcher. Keys that must be there beforehand are set in the function handed to
 * LoadBattle. The first bullet depends on how the battle starts: an ordinary start leaves it out
 * until the play button is pressed, while a stored isRestart of 1 brings it at once.
 */
#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

class BattleStartTest : public BattleFixture {};

TEST_F(BattleStartTest, AFreshInstallationSeedsItsKeys) {
  LoadBattle();
  for (const char* key : {"isRestart", "COUNT", "MILESTONE", "NEXTB"}) {
    EXPECT_TRUE(Prefs::HasKey(key)) << key;
    // The fallback of -1 tells a key stored as 0 from a missing one.
    EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
  }
  EXPECT_EQ(Prefs::GetInt("Setting_KeyCoin"), 50);
  EXPECT_EQ(world().FindObject("counter")->GetComponent<engine::Text>()->text(), "50")
      << "the coin counter shows the first coins";
  EXPECT_EQ(Prefs::GetInt("Setting_KeyPlayCount"), 1);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
  EXPECT_EQ(battle().curBullet, nullptr) << "the play button makes the first bullet";
  EXPECT_EQ(battle().scoreTxt->text(), "0");
  EXPECT_EQ(battle().recordTxt->text(), "0");

  // 70 differs from the 50 first coins, so seeding again would show.
  Prefs::SetInt("Setting_KeyCoin", 70);
  world().scenes().LoadScene(1);
  host->Frames(2);
  EXPECT_EQ(Prefs::GetInt("Setting_KeyCoin"), 70) << "a second start leaves the balance alone";
  EXPECT_EQ(Prefs::GetInt("Setting_KeyPlayCount"), 2);
}

TEST_F(BattleStartTest, TheRecordChoosesTheStartingSpeed) {
  struct Case {
    int record;
    float speed;
  };
  // 4999 and 5000 sit on either side of the step in speed; at 80000 it is still 0.33.
  for (const Case c : {Case{0, 0.30f}, Case{4999, 0.30f}, Case{5000, 0.33f}, Case{80000, 0.33f}}) {
    LoadBattle([&] { Prefs::SetInt("Setting_KeyRecord", c.record); });
    EXPECT_FLOAT_EQ(battle().boardMoveDownSpeed, c.speed) << c.record;
    EXPECT_EQ(battle().recordTxt->text(), std::to_string(c.record));
    CloseBattle();
  }
}

TEST_F(BattleStartTest, ARestartMakesTheFirstBulletAtOnceAndSkipsTheBoosters) {
  LoadBattle([] { Prefs::SetInt("isRestart", 1); });
  // The start uses the flag up.
  EXPECT_EQ(Prefs::GetInt("isRestart", -1), 0);
  ASSERT_NE(battle().curBullet, nullptr);
  EXPECT_FALSE(world().FindObject("boostersPanel")->activeSelf());
}

TEST_F(BattleStartTest, ThePlayButtonMakesTheBulletAndHidesThePanel) {
  LoadBattle();
  ASSERT_TRUE(Click("PlayGameNow"));
  ASSERT_NE(battle().curBullet, nullptr);
  EXPECT_FALSE(world().FindObject("boostersPanel")->activeSelf());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart) << "the button press does not start the game";
}

}  // namespace
