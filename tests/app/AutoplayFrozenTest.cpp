#include "menus/MenuCtrl.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayFrozenTest : public AutoplayBattleTest {};

// The battle left in "shot in flight" with nothing in flight, as a level panel that
// opens in the last frame of a merge chain leaves it.
TEST_F(AutoplayFrozenTest, AFrozenBattleIsPausedRestartedAndRecordedAsSuch) {
  Boot();
  ASSERT_TRUE(PlayToFirstAim());
  const engine::ObjectHandle frozenScreen = battle().gameObject().handle();
  battle().curGameState = GameSate::ProcessingInput;

  ASSERT_TRUE(PlayUntil([this] { return player.lastSituation() == app::Situation::Pause; },
                        app::FreezeWatch::FrozenFrames + 60));
  EXPECT_TRUE(player.games().empty()) << "paused to restart, not yet restarted";
  ASSERT_TRUE(PlayUntil([this] { return !player.games().empty(); }, 60));
  EXPECT_EQ(player.games()[0].end, app::GameEnd::RestartedFrozen);
  EXPECT_TRUE(MenuCtrl::Instance()->menuPause->gameObject().activeInHierarchy()) << "ended on RESTART";

  ASSERT_TRUE(PlayUntil([&] {
    return BattleCtrl::Instance() != nullptr && battle().gameObject().handle() != frozenScreen &&
           battle().curGameState == GameSate::WaittingInput;
  }));
  EXPECT_EQ(player.games().size(), 1u) << "the frozen game is recorded once";
  EXPECT_TRUE(PlayUntil([this] { return player.currentGame().shots > 0; })) << "the next game is played";
}

}  // namespace
