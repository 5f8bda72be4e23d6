// The battle from the keys and controllers, through the engine's actions: a key aim
// moves the bullet a column a press and holds it there with the landing guide, a shot
// lands where the finger's would, and nothing shoots that a lift of the finger could not.

#include <string>
#include <vector>

#include "board/LandingGuide.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/InputAction.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuPauseCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::InputAction;

class BattleKeysTest : public BattleFixture {
 protected:
  void Key(InputAction action) { host->Action(action); }
  void Keys(const std::vector<InputAction>& actions) {
    for (const InputAction action : actions) Key(action);
  }
  int NumberedCells() {
    int count = 0;
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
      for (int col = 0; col < BattleCtrl::ColNum; ++col) count += Cell(row, col) > 0 ? 1 : 0;
    }
    return count;
  }
  bool PauseShows() { return MenuCtrl::Instance()->menuPause->gameObject().activeInHierarchy(); }
};

TEST_F(BattleKeysTest, EachPressMovesTheAimOneColumnUpToTheEdgesAndTheGuideFollows) {
  constexpr InputAction L = InputAction::Left, R = InputAction::Right;
  struct Case {
    const char* name;
    std::vector<InputAction> keys;
    int col;
  };
  const Case cases[] = {
      {"one to the right", {R}, 3},
      {"one to the left", {L}, 1},
      {"right to the edge and no further", {R, R, R, R}, 4},
      {"left to the edge and no further", {L, L, L, L, L}, 0},
      {"there and back", {R, R, L}, 3},
      {"off the left edge and back in", {L, L, L, R}, 1},
  };
  for (const Case& c : cases) {
    LoadBattle();
    StartGame();
    Place(0, 0, 8);  // a column that is not empty: the guide names the row below it
    SetBullet(2);
    ASSERT_EQ(battle().BulletColumn(), 2) << c.name;  // the launcher's middle
    Keys(c.keys);
    EXPECT_EQ(battle().BulletColumn(), c.col) << c.name;
    EXPECT_EQ(battle().curGameState, GameSate::WaittingInput) << c.name;
    const LandingGuide& guide = *battle().landingGuide;
    EXPECT_TRUE(guide.IsShown()) << c.name;
    EXPECT_EQ(guide.col(), c.col) << c.name;
    EXPECT_EQ(guide.row(), battle().ShotLandingRow(c.col)) << c.name;
    CloseBattle();
  }
}

// Two presses between two frames are two columns, as the player typed them.
TEST_F(BattleKeysTest, PressesThatArriveInOneFrameAllCount) {
  LoadBattle();
  StartGame();
  world().input().QueueAction(InputAction::Right);
  world().input().QueueAction(InputAction::Right);
  host->Frame();
  EXPECT_EQ(battle().BulletColumn(), 4);
}

TEST_F(BattleKeysTest, AKeyShotLandsInTheCellTheFingerWouldShootInto) {
  struct Case {
    const char* name;
    std::vector<InputAction> keys;  // then the shot
    InputAction shoot;
    int col;
  };
  const Case cases[] = {
      {"Confirm (Space, Enter, a controller's A), straight up", {}, InputAction::Confirm, 2},
      {"Up, after a move", {InputAction::Left, InputAction::Left}, InputAction::Up, 0},
      {"Confirm, at the right edge", {InputAction::Right, InputAction::Right}, InputAction::Confirm, 4},
  };
  for (const Case& c : cases) {
    for (const bool byKeys : {true, false}) {
      LoadBattle();
      StartGame();
      // A 4 over an 8 in every column: a 2 merges with neither and stays where it lands.
      for (int col = 0; col < BattleCtrl::ColNum; ++col) {
        Place(0, col, 8);
        Place(1, col, 4);
      }
      SetBullet(2);
      if (byKeys) {
        Keys(c.keys);
        Key(c.shoot);
        EXPECT_EQ(battle().curGameState, GameSate::ProcessingInput) << c.name;
        WaitForTurnEnd();
      } else {
        ShootAt(c.col);
      }
      EXPECT_EQ(Cell(2, c.col), 2) << c.name << (byKeys ? " by keys" : " by the finger");
      EXPECT_EQ(NumberedCells(), 11) << c.name;
      EXPECT_EQ(battle().curGameState, GameSate::WaittingInput) << c.name;
      // The next bullet starts in the middle, and the aim starts from it again.
      EXPECT_EQ(battle().BulletColumn(), 2) << c.name;
      EXPECT_FALSE(battle().landingGuide->IsShown()) << c.name;
      CloseBattle();
    }
  }
}

TEST_F(BattleKeysTest, TheFirstKeyOnTheStartPromptStartsTheGameAsATapDoes) {
  for (const InputAction action : {InputAction::Confirm, InputAction::Up, InputAction::Right}) {
    LoadBattle();
    ASSERT_TRUE(Click("PlayGameNow"));
    ASSERT_EQ(battle().curGameState, GameSate::WaittingStart);
    Key(action);
    EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
    EXPECT_EQ(battle().BulletColumn(), 2) << "the start neither aims nor shoots";
    EXPECT_EQ(NumberedCells(), 0);
    EXPECT_FALSE(battle().waittingStartTxt->activeInHierarchy());
    // The next one plays.
    Key(InputAction::Right);
    EXPECT_EQ(battle().BulletColumn(), 3);
    CloseBattle();
  }
}

TEST_F(BattleKeysTest, NothingShootsOutsideWaitingForAShot) {
  // While the shot flies and its merges run, the next press is lost as a lift would be.
  LoadBattle();
  StartGame();
  SetBullet(2);
  Key(InputAction::Confirm);
  ASSERT_EQ(battle().curGameState, GameSate::ProcessingInput);
  Key(InputAction::Confirm);
  Key(InputAction::Right);
  WaitForTurnEnd();
  EXPECT_EQ(NumberedCells(), 1);
  EXPECT_EQ(battle().BulletColumn(), 2);

  // Paused: the keys are the pause dialog's.
  Key(InputAction::Pause);
  ASSERT_EQ(battle().curGameState, GameSate::Pause);
  Key(InputAction::Right);
  Key(InputAction::Up);
  EXPECT_EQ(battle().BulletColumn(), 2);
  EXPECT_EQ(NumberedCells(), 1);

  // Over: the continue offer has them.
  host->BackKey();
  ASSERT_EQ(battle().curGameState, GameSate::WaittingInput);
  LoseTheGame();
  ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  const int before = NumberedCells();
  Key(InputAction::Up);
  Key(InputAction::Left);
  EXPECT_EQ(NumberedCells(), before);
  EXPECT_EQ(battle().curGameState, GameSate::GameOver);
}

TEST_F(BattleKeysTest, APressOfTheFingerTakesTheAimOver) {
  LoadBattle();
  StartGame();
  SetBullet(2);
  Key(InputAction::Right);
  Key(InputAction::Right);
  ASSERT_EQ(battle().BulletColumn(), 4);
  PressAt(ColumnX(1), 0);
  EXPECT_EQ(battle().BulletColumn(), 1);
  EXPECT_EQ(battle().landingGuide->col(), 1);
  Key(InputAction::Left);  // the finger holds the bullet
  EXPECT_EQ(battle().BulletColumn(), 1);
  ReleaseAt(ColumnX(1), 0);
  WaitForTurnEnd();
  EXPECT_EQ(Cell(0, 1), 2);
  EXPECT_EQ(Cell(0, 4), 0);
}

TEST_F(BattleKeysTest, PauseIsThePauseButtonAndBackResumes) {
  LoadBattle();
  // Under the boosters panel the pause button cannot be pressed: nor can the key.
  Key(InputAction::Pause);
  EXPECT_FALSE(PauseShows());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);

  StartGame();
  const auto clicks = [&] {
    int count = 0;
    for (const engine::RecordedPlay& play : host->sounds().plays())
      count += play.clipName == "button" ? 1 : 0;
    return count;
  };
  const int clicksBefore = clicks();
  Key(InputAction::Pause);
  EXPECT_TRUE(PauseShows());
  EXPECT_EQ(battle().curGameState, GameSate::Pause);
  EXPECT_EQ(battle().prevGameState, GameSate::WaittingInput);
  EXPECT_EQ(world().time().timeScale, 0);
  EXPECT_EQ(clicks(), clicksBefore + 1) << "the button's own click";
  Key(InputAction::Pause);  // pausing again would lose the state to resume to
  EXPECT_EQ(battle().prevGameState, GameSate::WaittingInput);
  host->BackKey();
  EXPECT_FALSE(PauseShows());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_EQ(world().time().timeScale, 1);
}

}  // namespace
