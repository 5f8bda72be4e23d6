// Faults of the game's rules that we mend: each would lock or break a game.

#include "engine/store/Prefs.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleMendsTest : public BattleFixture {
 protected:
  void LoseTheGame() {
    Place(0, 1, 8);
    battle().boardTrans->SetPosition({0, -20, 0});
    host->Frame();
    ASSERT_EQ(battle().curGameState, GameSate::GameOver);
    host->RunFor(0.6);
  }
};

TEST_F(BattleMendsTest, EveryGameOverOffersTheContinueAgain) {
  LoadBattle([] { engine::Prefs::SetInt("Setting_KeyCoin", 300); });
  StartGame();
  LoseTheGame();
  ASSERT_TRUE(Click("CoinReviveClick"));
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
  EXPECT_EQ(engine::Prefs::GetInt("Setting_KeyCoin"), 200);
  TapAt(0, 0);  // after a continue the release of this tap may also shoot
  WaitForTurnEnd();
  LoseTheGame();
  EXPECT_TRUE(MenuContinueCtrl::instance->revivePanel->activeInHierarchy())
      << "the offer has its buttons again";
  EXPECT_TRUE(Click("CoinReviveClick"));
  EXPECT_EQ(engine::Prefs::GetInt("gameOverCount"), 2);
}

TEST_F(BattleMendsTest, ATurnEndingUnderTheLevelPanelResumesToItsOutcome) {
  LoadBattle();
  StartGame();
  // The level panel paused the game while the last merge of a chain settled.
  battle().prevGameState = GameSate::ProcessingInput;
  battle().curGameState = GameSate::Pause;
  battle().MergeBoard();  // the queue is empty: the turn ends now
  EXPECT_EQ(battle().curGameState, GameSate::Pause) << "the panel keeps the game paused";
  battle().OnLevelClickResume();
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput) << "not back to a shot that is no longer flying";
}

}  // namespace
