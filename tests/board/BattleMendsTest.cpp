// Faults of the game's rules that we mend: each would lock or break a game.

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleMendsTest : public BattleFixture {};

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

// The pause dialog or the level panel holds the game while the last merge of a turn
// settles (both can open in that very frame). The turn's outcome becomes the state to
// resume to, and a congratulation it brings may be closed before or after resuming.
TEST_F(BattleMendsTest, ATurnEndingWhileTheGameIsHeldResumesToItsOutcome) {
  enum class Hold { LevelPanel, PauseDialog };
  enum class Outcome { PlainTurn, CongratsClosedFirst, CongratsClosedAfterResuming };
  const struct {
    const char* name;
    Hold hold;
    Outcome outcome;
    GameSate resumesTo;
  } cases[] = {
      {"level panel, plain turn", Hold::LevelPanel, Outcome::PlainTurn, GameSate::WaittingInput},
      {"level panel, congratulation closed first", Hold::LevelPanel, Outcome::CongratsClosedFirst,
       GameSate::WaittingStart},
      {"level panel, congratulation closed after", Hold::LevelPanel, Outcome::CongratsClosedAfterResuming,
       GameSate::WaittingStart},
      {"pause dialog, plain turn", Hold::PauseDialog, Outcome::PlainTurn, GameSate::WaittingInput},
      {"pause dialog, congratulation closed first", Hold::PauseDialog, Outcome::CongratsClosedFirst,
       GameSate::WaittingStart},
      {"pause dialog, congratulation closed after", Hold::PauseDialog, Outcome::CongratsClosedAfterResuming,
       GameSate::WaittingStart},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle();
    StartGame();
    battle().curGameState = GameSate::ProcessingInput;  // the last merge is settling
    if (c.hold == Hold::LevelPanel) {
      LevelManager::instance->levelPanel->SetActive(true);
      battle().LevelComplete();
    } else {
      battle().OnClickPause();
    }
    battle().hasCongrats = c.outcome != Outcome::PlainTurn;
    battle().MergeBoard();  // the queue is empty: the turn ends now
    EXPECT_EQ(battle().curGameState, GameSate::Pause) << "the game stays held";
    MenuCongratsCtrl& congrats = *MenuCtrl::Instance()->menuCongrats;
    EXPECT_EQ(congrats.gameObject().activeSelf(), c.outcome != Outcome::PlainTurn);
    if (c.outcome == Outcome::CongratsClosedFirst) congrats.OnClickOK();
    if (c.hold == Hold::LevelPanel) {
      battle().OnLevelClickResume();
    } else {
      battle().OnClickResume();
    }
    if (c.outcome == Outcome::CongratsClosedAfterResuming) {
      EXPECT_EQ(battle().curGameState, GameSate::Pause) << "the congratulation still shows";
      congrats.OnClickOK();
    }
    EXPECT_EQ(battle().curGameState, c.resumesTo);
    EXPECT_EQ(world().time().timeScale, 1);
    CloseBattle();
  }
}

// The pause button pressed again while the game is paused changes nothing.
TEST_F(BattleMendsTest, PausingTwiceStillResumesToTheGame) {
  LoadBattle();
  StartGame();
  battle().OnClickPause();
  battle().OnClickPause();
  battle().OnClickResume();
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_EQ(world().time().timeScale, 1);
}

}  // namespace
