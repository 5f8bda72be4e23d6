// The congratulations dialog listens for a closed interstitial advertisement while it
// shows: the event closes it, once, and play goes back to waiting for the start tap.

#include "engine/core/GameObject.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/EventCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleCongratsEventTest : public BattleFixture {
 protected:
  void Congratulate() {
    StartGame();
    Place(0, 0, 1024);
    SetBullet(1024);
    ShootAt(1);
    ASSERT_TRUE(Congrats().activeSelf());
  }
  engine::GameObject& Congrats() { return MenuCtrl::Instance()->menuCongrats->gameObject(); }
  void AdClosed() { EventCtrl::Instance()->TriggerEvent(EventCtrl::InterstitialAdClosed, nullptr, nullptr); }
};

TEST_F(BattleCongratsEventTest, AClosedInterstitialClosesTheShownDialogOnceAndOnlyThen) {
  LoadBattle();
  AdClosed();  // nobody listens yet
  EXPECT_EQ(EventCtrl::Instance()->ListenerCount(EventCtrl::InterstitialAdClosed), 0u);
  Congratulate();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(battle().curGameState, GameSate::Pause);
  EXPECT_EQ(EventCtrl::Instance()->ListenerCount(EventCtrl::InterstitialAdClosed), 1u);

  AdClosed();

  EXPECT_FALSE(Congrats().activeSelf());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
  EXPECT_TRUE(battle().waittingStartTxt->activeSelf());
  EXPECT_EQ(EventCtrl::Instance()->ListenerCount(EventCtrl::InterstitialAdClosed), 0u)
      << "the dialog took its listener out while it was being called";
  // A later event finds nobody: the start prompt stays, the battle is not put back.
  TapAt(0, 0);
  ASSERT_NE(battle().curGameState, GameSate::WaittingStart);
  AdClosed();
  EXPECT_NE(battle().curGameState, GameSate::WaittingStart);
  EXPECT_FALSE(battle().waittingStartTxt->activeSelf());
}

}  // namespace
