// Restart and home reload the battle screen while its timed work is still pending: the
// milestone banner's shrink, the coin reward's payout, the level panel's wait and a
// merge chain. Nothing of the old screen may run after the reload (under the sanitizer
// build a stray call is a use-after-free), the new battle waits for a game as usual,
// and a reward the player saw is never lost.

#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/tween/Tweens.hpp"
#include "menus/LevelManager.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

enum class Pending { Banner, CoinPayout, LevelPanelWait, MergeChain };
enum class Leave { Restart, Home };

struct ReloadCase {
  Pending pending;
  Leave leave;
  const char* name;
};

class BattleReloadTest : public BattleFixture, public ::testing::WithParamInterface<ReloadCase> {
 protected:
  // Shoots without waiting for the turn to end: the work it starts stays pending.
  void ShootAndLeaveRunning(int col) {
    PressAt(ColumnX(col), 0);
    ReleaseAt(ColumnX(col), 0);
  }

  void RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = world().time().unscaledTime + seconds;
    while (!done() && world().time().unscaledTime < end) host->Frame();
    ASSERT_TRUE(done()) << "the pending work never began";
  }

  // Leaves the work of `pending` under way; returns the coins the player was shown.
  int StartPending(Pending pending) {
    switch (pending) {
      case Pending::Banner:
        Place(0, 0, 128);
        SetBullet(128);
        ShootAndLeaveRunning(0);
        RunUntil([this] { return battle().blockCombo->activeSelf(); }, 5);
        return 20;  // the milestone's reward is on its way too
      case Pending::CoinPayout:
        PlaceCoin(0, 2);
        SetBullet(2);
        ShootAndLeaveRunning(2);
        RunUntil([this] { return Cell(0, 2) == 2; }, 5);
        return 10;
      case Pending::LevelPanelWait:
        LevelManager::instance->AddScore(LevelManager::instance->scoreToNextLevel);
        host->RunFor(0.5);
        return 0;
      case Pending::MergeChain:
        // 4 onto 4 makes 8, which then meets the 8 beside it, then the 16 below that.
        Place(0, 1, 4);
        Place(0, 2, 8);
        Place(1, 2, 16);
        SetBullet(4);
        ShootAndLeaveRunning(1);
        RunUntil([this] { return Cell(0, 1) == 8 || Cell(0, 2) == 16; }, 5);
        return 0;
    }
    return 0;
  }
};

TEST_P(BattleReloadTest, NothingOfTheOldScreenRunsAfterTheReloadAndNoRewardIsLost) {
  const ReloadCase c = GetParam();
  LoadBattle([] { Prefs::SetInt("Setting_KeyCoin", 500); });
  StartGame();
  const int coinsBefore = Setting::GetCoin();
  const int shown = StartPending(c.pending);
  // The object's handle, not its address: a new screen may well be allocated where the
  // old one was.
  const engine::ObjectHandle old = battle().gameObject().handle();
  ASSERT_TRUE(Click("OnClickPause"));
  ASSERT_TRUE(Click(c.leave == Leave::Restart ? "OnClickRestart" : "OnClickHome"));
  // RESTART waits for the loader's frame; give the old screen's work all the time it
  // would have needed, and the new screen some of its own.
  host->RunFor(3);
  ASSERT_NE(BattleCtrl::Instance(), nullptr);
  EXPECT_EQ(world().Resolve(old), nullptr) << "the old battle screen is still there";
  EXPECT_NE(BattleCtrl::Instance()->gameObject().handle(), old) << "the battle screen was not reloaded";
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
  EXPECT_EQ(world().time().timeScale, 1);
  EXPECT_FALSE(LevelManager::instance->levelPanel->activeSelf());
  EXPECT_GE(Setting::GetCoin(), coinsBefore + shown) << "a reward the player saw was lost";
  // Only the new screen's endless start-prompt pulse and whatever survivors own remain.
  EXPECT_LE(engine::Tweens::ActiveCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    WhilePending, BattleReloadTest,
    ::testing::Values(ReloadCase{Pending::Banner, Leave::Restart, "BannerThenRestart"},
                      ReloadCase{Pending::Banner, Leave::Home, "BannerThenHome"},
                      ReloadCase{Pending::CoinPayout, Leave::Restart, "CoinPayoutThenRestart"},
                      ReloadCase{Pending::CoinPayout, Leave::Home, "CoinPayoutThenHome"},
                      ReloadCase{Pending::LevelPanelWait, Leave::Restart, "LevelPanelWaitThenRestart"},
                      ReloadCase{Pending::LevelPanelWait, Leave::Home, "LevelPanelWaitThenHome"},
                      ReloadCase{Pending::MergeChain, Leave::Restart, "MergeChainThenRestart"},
                      ReloadCase{Pending::MergeChain, Leave::Home, "MergeChainThenHome"}),
    [](const ::testing::TestParamInfo<ReloadCase>& param) { return std::string(param.param.name); });

}  // namespace
