// A desktop window that loses the focus during play stops the board under the pause
// dialog, as the pause button does; where nothing moves it changes nothing, and it never
// stores the game as going to the background does.

#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleFocusTest : public BattleFixture {
 protected:
  // Reads the dialog's own switch, whatever its parents' state.
  static bool PauseDialogShows() { return MenuCtrl::Instance()->menuPause->gameObject().activeSelf(); }
};

TEST_F(BattleFocusTest, LosingTheFocusInPlayPausesUnderThePauseDialogAndStoresNothing) {
  struct Case {
    const char* situation;
    std::function<void()> reach;
    GameSate stateAfter;
  };
  const Case cases[] = {
      {"waiting for a shot", [this] { StartGame(); }, GameSate::Pause},
      {"a shot in flight",
       [this] {
         // Press and release without the WaitForTurnEnd of ShootAt, so the focus goes while the
         // shot is still being resolved.
         StartGame();
         PressAt(ColumnX(2), 0);
         ReleaseAt(ColumnX(2), 0);
       },
       GameSate::Pause},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    LoadBattle();
    c.reach();
    // Taken before the loss, as this is the state that the pause must remember and the back key
    // must restore: WaittingInput in the first case.
    const GameSate before = battle().curGameState;
    host->LoseFocus();
    host->Frame();
    EXPECT_EQ(battle().curGameState, c.stateAfter);
    EXPECT_EQ(battle().prevGameState, before) << "resuming goes back to where the player was";
    EXPECT_TRUE(PauseDialogShows());
    EXPECT_FLOAT_EQ(world().time().timeScale, 0);
    EXPECT_FALSE(Setting::GetSavedGameData().has_value()) << "the app is still in sight: nothing is stored";

    // Measured once the pause is on; the 30 frames after the focus returns would move the board if
    // that return had resumed the game.
    const float y = battle().boardTrans->position().y;
    host->GainFocus();
    host->Frames(30);
    EXPECT_TRUE(PauseDialogShows()) << "the player resumes, not the focus";
    EXPECT_FLOAT_EQ(battle().boardTrans->position().y, y);
    // The back key stands in for the player's resume and must lead to the earlier state, not
    // merely out of the pause.
    host->BackKey();
    EXPECT_EQ(battle().curGameState, before);
    CloseBattle();
  }
}

TEST_F(BattleFocusTest, LosingTheFocusWhereTheBoardStandsStillChangesNothing) {
  struct Case {
    const char* situation;
    std::function<void()> reach;
  };
  // The first case needs no step, because a fresh LoadBattle already stops at the boosters panel.
  const Case cases[] = {{"the boosters panel", [] {}},
                        {"the start prompt", [this] { ASSERT_TRUE(Click("PlayGameNow")); }},
                        {"a dialog over the board",
                         [this] {
                           StartGame();
                           // Switched on directly, which spares the merge that would normally open
                           // it; the board is in play underneath.
                           MenuCtrl::Instance()->menuCongrats->gameObject().SetActive(true);
                         }},
                        {"the game over", [this] {
                           StartGame();
                           LoseTheGame();
                         }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    LoadBattle();
    c.reach();
    const GameSate before = battle().curGameState;
    // Compared with its own earlier value instead of a fixed number, so a situation may run at
    // whatever time scale it has.
    const float timeScale = world().time().timeScale;
    host->LoseFocus();
    host->Frame();
    EXPECT_EQ(battle().curGameState, before);
    EXPECT_FALSE(PauseDialogShows());
    EXPECT_FLOAT_EQ(world().time().timeScale, timeScale);
    CloseBattle();
  }
}

TEST_F(BattleFocusTest, LosingTheFocusWhilePausedKeepsTheOnePauseToResume) {
  LoadBattle();
  StartGame();
  // In play the back key opens the pause dialog, and pressed again it closes it. The focus loss
  // between the two must leave prevGameState at WaittingInput: overwritten with Pause, the second
  // press would go from Pause to Pause and the game would stay stopped.
  host->BackKey();
  ASSERT_TRUE(PauseDialogShows());
  host->LoseFocus();
  host->Frame();
  EXPECT_EQ(battle().prevGameState, GameSate::WaittingInput) << "a second pause would resume into the pause";
  host->BackKey();
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_FALSE(PauseDialogShows());
}

}  // namespace
