/*
 * Checks how the autoplay player answers the continue offer, which costs 100 coins. A shared
 * helper boots a battle, plays to the first aim, sinks the board and stores the coins, then plays
 * on until the player sees the offer. Each test goes on from there and looks at the coins, the
 * panels and the player's record.
 */
#include "engine/core/GameObject.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayContinueTest : public AutoplayBattleTest {
 protected:
  // Ends the first game with `coins` stored, and plays until the offer shows.
  bool PlayToTheOffer(int coins) {
    Boot();
    if (!PlayToFirstAim()) return false;
    SinkBoard();
    Setting::SetCoin(coins);
    return PlayUntil([this] { return player.lastSituation() == app::Situation::Continue; });
  }
};

TEST_F(AutoplayContinueTest, PaysForTheContinueWhenTheStoredCoinsAreEnough) {
  // 100 is exactly the price and must still buy the continue, leaving 0; 250 leaves 150.
  for (const int coins : {250, 100}) {
    ASSERT_TRUE(PlayToTheOffer(coins)) << coins;
    ASSERT_TRUE(PlayUntil([this] { return battle().curGameState == GameSate::WaittingStart; }, 60)) << coins;
    EXPECT_EQ(Setting::GetCoin(), coins - 100);
    EXPECT_FALSE(MenuCtrl::Instance()->menuContinue->gameObject().activeInHierarchy()) << coins;
    ASSERT_TRUE(PlayUntil([this] { return player.currentGame().continues == 1; }, 60)) << coins;
    EXPECT_TRUE(player.games().empty()) << "the same game goes on";
    // The next round needs a fresh player, as its checks read the continues and the list of ended
    // games.
    player = app::AutoplayPlayer();
  }
}

TEST_F(AutoplayContinueTest, GivesUpWhenTheStoredCoinsFallShort) {
  // 99 is one coin short.
  for (const int coins : {99, 0}) {
    ASSERT_TRUE(PlayToTheOffer(coins)) << coins;
    ASSERT_TRUE(PlayUntil([this] { return !player.games().empty(); }, 60)) << coins;
    EXPECT_EQ(Setting::GetCoin(), coins);
    EXPECT_TRUE(battle().gameOverPanel->activeInHierarchy()) << coins;
    EXPECT_EQ(player.games()[0].end, app::GameEnd::FinalPanel);
    EXPECT_EQ(player.games()[0].continues, 0);
    player = app::AutoplayPlayer();
  }
}

}  // namespace
