/*
 * Plays a battle through the test host with pointer presses, drags, cancels and the back key, then
 * reads the battle's own fields to see which state the game ended up in. LoadBattle leaves the
 * game on the boosters panel; a StartGame call or a click on PlayGameNow must come before anything
 * can be aimed or shot. Heights are set directly on the board's transform, and the next frame then
 * judges them. Loops that load a battle for each case also close it at the end of the round, so no
 * case inherits another's board.
 */
#include <functional>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/MenuCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleFrameLoopTest : public BattleFixture {
 protected:
  // Changes only the height and keeps x and z. It bypasses SetMoveBoardUp, so no rise animation
  // starts and the next frame works from exactly this height.
  void SetBoardY(float y) {
    engine::Vec3 p = battle().boardTrans->position();
    battle().boardTrans->SetPosition({p.x, y, p.z});
  }
};

// The column pressed is the rightmost one, well away from the bullet's start at x 0, so an aim by
// the start tap would show. isPlay goes from 1 after the start tap to 2 after the first aiming
// press.
TEST_F(BattleFrameLoopTest, TheStartTapNeitherAimsNorShootsAndTheNextPressAims) {
  LoadBattle();
  ASSERT_TRUE(Click("PlayGameNow"));
  const engine::GameObject& bullet = battle().curBullet->gameObject();
  PressAt(ColumnX(4), 0);
  EXPECT_EQ(battle().isPlay, 1);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_FLOAT_EQ(bullet.position().x, 0) << "the start tap does not aim";
  // The lift belongs to the start tap, so it must not shoot either; a shot would move the state on
  // to ProcessingInput.
  ReleaseAt(ColumnX(4), 0);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput) << "nor shoot";
  PressAt(ColumnX(4), 0);
  EXPECT_EQ(battle().isPlay, 2);
  EXPECT_FLOAT_EQ(bullet.position().x, ColumnX(4));
  MoveTo(ColumnX(1), 3);
  EXPECT_FLOAT_EQ(bullet.position().x, ColumnX(1)) << "the held finger drags the bullet";
}

TEST_F(BattleFrameLoopTest, ReleasesOutsideTheAimingBandDoNotShoot) {
  LoadBattle();
  StartGame();
  for (const float y : {-9.0f, -10.5f, 11.0f, 12.0f}) {
    // Read again in each round, because the previous round shot its bullet and the launcher holds
    // a new one.
    BlockCtrl* bullet = battle().curBullet;
    PressAt(ColumnX(2), 0);
    ReleaseAt(ColumnX(2), y);
    EXPECT_EQ(battle().curGameState, GameSate::WaittingInput) << y;
    // The drag survives a lift outside the band, unlike a cancel, which clears this flag. That is
    // why the MoveTo below drags the bullet without a new press.
    EXPECT_TRUE(battle().isMouseDown) << y;
    EXPECT_EQ(battle().curBullet, bullet) << y;
    MoveTo(ColumnX(3), 0);
    EXPECT_FLOAT_EQ(bullet->gameObject().position().x, ColumnX(3)) << "back in the band it follows again";
    ReleaseAt(ColumnX(3), 0);  // shoot it to leave a clean state
    // The next round's press only aims once the game waits for input again.
    WaitForTurnEnd();
  }
}

// The system takes the finger away mid-drag (a gesture of its own, a call): no lift
// comes, so nothing shoots, and the next drag plays as usual.
TEST_F(BattleFrameLoopTest, ACancelledDragShootsNothingAndTheNextDragShoots) {
  struct Case {
    const char* name;
    // Runs after LoadBattle and StartGame in the loop below, so each lambda acts on that round's
    // battle.
    std::function<void()> cancelledDrag;
  };
  const Case cases[] = {
      {"dragged across the band, then cancelled",
       [this] {
         PressAt(ColumnX(1), 0);
         MoveTo(ColumnX(3), 2);
         host->PointerCancel();
       }},
      {"pressed and cancelled in one frame",
       [this] {
         // Queued straight into the input without running a frame, so the cancel arrives before
         // any frame has seen the press.
         world().input().QueuePointerDown(ScreenOf(ColumnX(3), 0));
         host->PointerCancel();
       }},
      {"cancelled while paused",
       [this] {
         PressAt(ColumnX(3), 0);
         // The first back key pauses and the second resumes, so the cancel falls inside the pause
         // and the state checked afterwards is WaittingInput again.
         host->BackKey();
         host->PointerCancel();
         host->BackKey();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle();
    StartGame();
    SetBullet(8);
    BlockCtrl* bullet = battle().curBullet;
    c.cancelledDrag();
    EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
    EXPECT_FALSE(battle().isMouseDown);
    host->RunFor(1);  // a shot would have landed by now
    EXPECT_EQ(battle().curBullet, bullet) << "still in the launcher";
    // A cell reads 0 when empty, so this proves that no shot landed anywhere, not just in the
    // dragged column.
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
      for (int col = 0; col < BattleCtrl::ColNum; ++col) EXPECT_EQ(Cell(row, col), 0) << row << "," << col;
    }
    PressAt(ColumnX(0), 0);
    MoveTo(ColumnX(2), 0);
    EXPECT_FLOAT_EQ(bullet->gameObject().position().x, ColumnX(2));
    ReleaseAt(ColumnX(2), 0);
    EXPECT_EQ(battle().curGameState, GameSate::ProcessingInput);
    WaitForTurnEnd();
    // The board is empty, so the shot lands in the top row. Comparing pointers shows that the
    // block on the board is the very bullet the cancelled drag had held.
    EXPECT_EQ(battle().board[0][2], bullet);
    CloseBattle();
  }
}

TEST_F(BattleFrameLoopTest, TheGameEndsWhenTheCellBelowTheDeepestBlockReachesTheLauncher) {
  struct Case {
    const char* name;
    bool withBlock;
    bool withCoinBelow;
    // Height given to the board's origin. For the empty board 1.48 - 17.1 + 9.67 = -5.95 is still
    // above the line at -6.04, while 1.48 - 17.25 + 9.67 = -6.10 is past it.
    float boardY;
    bool over;
  };
  // A block in row 0 sits 7.23 above the board's origin; the empty board uses the
  // tile above row 0 (9.67 above it). The line is at -8.48 + 2.44 = -6.04.
  const Case cases[] = {
      {"block at -6.0", true, false, -6.0f - 7.23f, false},
      {"block at -6.1", true, false, -6.1f - 7.23f, true},
      {"coin far below the block", true, true, -6.0f - 7.23f, false},
      {"empty board, sunk 17.1", false, false, 1.48f - 17.1f, false},
      {"empty board, sunk 17.25", false, false, 1.48f - 17.25f, true},
  };
  for (const Case& c : cases) {
    LoadBattle();
    StartGame();
    if (c.withBlock) Place(0, 1, 8);
    // The coin hangs six rows below the block yet the case expects no game over, so only the
    // block's depth may count.
    if (c.withCoinBelow) PlaceCoin(6, 1);
    SetBoardY(c.boardY);
    host->Frame();
    EXPECT_EQ(battle().curGameState == GameSate::GameOver, c.over) << c.name;
    if (c.over) {
      // The default of -1 tells a stored 0 from a key that was never written.
      EXPECT_EQ(engine::Prefs::GetInt("NEXTB", -1), 0);
      host->RunFor(0.6);  // the shake ends and the continue dialog opens
      EXPECT_TRUE(MenuCtrl::Instance()->menuContinue->gameObject().activeSelf()) << c.name;
    }
    CloseBattle();
  }
}

TEST_F(BattleFrameLoopTest, RisesAddUpAndNeverLiftTheBoardAbove148) {
  LoadBattle();
  StartGame();
  SetBoardY(0.5f);
  battle().SetMoveBoardUp(0.3f, 0.2f);
  host->Frame();
  battle().SetMoveBoardUp(0.3f, 0.2f);
  // The first rise aims at 0.5 + 0.3 = 0.8 and the second adds 0.3 to that, giving 1.1, although
  // the board has moved for only one frame.
  EXPECT_NEAR(battle().moveUpEnd, 1.1f, 1e-5) << "the target grows from the old target, not the height";
  while (battle().isPlayingMoveUpAnim) host->Frame();
  EXPECT_NEAR(battle().boardTrans->position().y, 1.1f, 1e-4);
  // From here a single rise of 0.3 would already reach 1.6, past the limit of 1.48.
  SetBoardY(1.3f);
  battle().SetMoveBoardUp(0.3f, 0.2f);
  battle().SetMoveBoardUp(0.3f, 0.2f);
  for (int i = 0; i < 30; ++i) {
    host->Frame();
    // Checked after every frame, so an overshoot that is corrected later still fails.
    ASSERT_LE(battle().boardTrans->position().y, BattleCtrl::BoardMoveUpMaxY);
  }
  // The animation must finish even though the height asked for lies beyond the limit.
  EXPECT_FALSE(battle().isPlayingMoveUpAnim);
}

TEST_F(BattleFrameLoopTest, TheBackKeyPausesAndResumesUnlessABlockingDialogIsOpen) {
  LoadBattle();
  StartGame();
  host->BackKey();
  EXPECT_EQ(battle().curGameState, GameSate::Pause);
  EXPECT_FLOAT_EQ(world().time().timeScale, 0);
  EXPECT_EQ(battle().isPlay, 1);
  EXPECT_TRUE(MenuCtrl::Instance()->menuPause->gameObject().activeSelf());
  const float y = battle().boardTrans->position().y;
  host->Frames(30);
  EXPECT_FLOAT_EQ(battle().boardTrans->position().y, y) << "nothing sinks while paused";
  host->BackKey();
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  // isPlay is still 1 after the pause, so this press counts as the first aim and is not swallowed
  // as a start tap.
  PressAt(ColumnX(0), 0);
  EXPECT_EQ(battle().isPlay, 2) << "the first press after a pause aims at once";

  // Shown directly, without playing a turn that earns it; the back key must not open the pause
  // dialog on top.
  MenuCtrl::Instance()->menuCongrats->gameObject().SetActive(true);
  host->BackKey();
  EXPECT_FALSE(MenuCtrl::Instance()->menuPause->gameObject().activeSelf());
}

// The boosters panel is the home screen: the back key pauses nothing there, and leaves
// the app only where the platform says back leaves (a phone), never on the desktop.
TEST_F(BattleFrameLoopTest, TheBackKeyOnTheBoostersPanelLeavesOnlyWhereThePlatformSaysSo) {
  LoadBattle();
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves ? "back leaves from home" : "the desktop");
    // Clears the previous round's request, so quitRequested tells only about this press.
    engine::Application::ClearQuitRequest();
    engine::Application::SetBackKeyLeavesFromHome(leaves);
    host->BackKey();
    EXPECT_EQ(engine::Application::quitRequested(), leaves);
    EXPECT_FALSE(MenuCtrl::Instance()->menuPause->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  }
  // These settings are static and outlive the battle, so both are put back for the tests that
  // follow.
  engine::Application::SetBackKeyLeavesFromHome(false);
  engine::Application::ClearQuitRequest();
}

// The page leaves to the browser exactly the back presses the game would spend leaving.
TEST_F(BattleFrameLoopTest, OnlyTheBoostersPanelIsTheHomeScreenOfTheBackKey) {
  LoadBattle();
  EXPECT_TRUE(battle().BackKeyOnHomeScreen()) << "the boosters panel";
  ASSERT_TRUE(Click("PlayGameNow"));
  EXPECT_FALSE(battle().BackKeyOnHomeScreen()) << "waiting for the start tap";
  host->BackKey();
  // Makes sure the dialog is really up, otherwise the check below would only repeat the one for
  // the start prompt.
  ASSERT_TRUE(battle().PauseDialogShows());
  EXPECT_FALSE(battle().BackKeyOnHomeScreen()) << "the pause dialog";
}

}  // namespace
