#include <sstream>
#include <string>

#include "engine/core/GameObject.hpp"
#include "menus/MenuCtrl.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayFrozenTest : public AutoplayBattleTest {
 protected:
  // The battle left in "shot in flight" with nothing in flight, as a level panel that
  // opens in the last frame of a merge chain leaves it.
  void FreezeTheBattle() {
    Boot();
    ASSERT_TRUE(PlayToFirstAim());
    battle().curGameState = GameSate::ProcessingInput;
  }
};

TEST_F(AutoplayFrozenTest, AFrozenBattleStopsThePlayerWithWhatItSaw) {
  FreezeTheBattle();
  ASSERT_TRUE(
      PlayUntil([this] { return player.failure().has_value(); }, app::FreezeWatch::FrozenFrames + 60));
  EXPECT_EQ(player.failure()->rfind("busy for 600 frames with the score at 0", 0), 0u) << *player.failure();
  EXPECT_TRUE(player.games().empty()) << "a frozen game is no game that ended";

  // Nothing more: no pause, no restart, the battle stays as it froze.
  const engine::ObjectHandle screen = battle().gameObject().handle();
  for (int frame = 0; frame < 600; ++frame) {
    player.BeforeFrame(host().world());
    host().Frame();
  }
  EXPECT_EQ(battle().gameObject().handle(), screen);
  EXPECT_EQ(battle().curGameState, GameSate::ProcessingInput);
  EXPECT_FALSE(MenuCtrl::Instance()->menuPause->gameObject().activeInHierarchy());
}

TEST_F(AutoplayFrozenTest, AHeadlessRunReportsTheFreezeAndEndsWithItsOwnStatus) {
  FreezeTheBattle();
  app::AutoplayRun run;
  run.games = 1;
  std::ostringstream out;
  EXPECT_EQ(app::PlayAndReport(host(), player, run, out), app::kAutoplayFrozen);
  const std::string text = out.str();
  EXPECT_EQ(text.rfind("game 1 froze at frame ", 0), 0u) << text;
  EXPECT_NE(text.find(" (seed 20261222): busy for 600 frames"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  battle: state ProcessingInput (a pause returns to "), std::string::npos) << text;
  EXPECT_NE(text.find(", time scale 1, situation busy, dialogs shown none\n"), std::string::npos) << text;
  // The journal shows how it got there: the shot the player was about to aim, then the freeze.
  EXPECT_NE(text.find(": sees aiming\n"), std::string::npos) << text;
  EXPECT_NE(text.find(": state WaittingInput -> ProcessingInput"), std::string::npos) << text;
  EXPECT_NE(text.find(": frozen\ngames 0: "), std::string::npos) << text;
}

}  // namespace
