// Two fingers on the board: only the finger that started the aim moves the bullet and
// shoots it; a second one, down and up meanwhile, is not heard.

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

// Cancel and WaitForTurnEnd belong to no finger, so their steps carry zeros for the finger and the
// column.
enum class Act { Down, Move, Up, Cancel, WaitForTurnEnd };

constexpr engine::PointerId kFirst = 1;
constexpr engine::PointerId kSecond = 2;
// Columns count from 0, so -1 can't be mistaken for one.
constexpr int kNoCheck = -1;

struct Step {
  Act act;
  engine::PointerId finger;
  int col;             // where the finger is (Down, Move, Up)
  // Left out after a lift that shoots, when the bullet that was aimed has gone.
  int aim = kNoCheck;  // the column the launcher's bullet stands in after the step
};

// Steps count from 0: in the first case {3, 1} means that the fourth step, the first finger's
// lift, shot into column 1.
struct Shot {
  int step;  // the step whose lift shot
  int col;   // the column the block landed in
};

class BattleTwoFingersTest : public BattleFixture {};

// Each case plays its steps on a fresh battle, noting which step replaced the launcher's bullet,
// then compares those steps and the landed blocks with the expected shots.
TEST_F(BattleTwoFingersTest, OnlyTheLiftOfTheFingerThatStartedTheAimShoots) {
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<Shot> shots;
  };
  const Case cases[] = {
      {"a second finger down and up during an aim",
       {{Act::Down, kFirst, 1, 1},
        {Act::Down, kSecond, 4, 1},
        {Act::Up, kSecond, 4, 1},
        {Act::Up, kFirst, 1}},
       {{3, 1}}},
      {"the second finger drags while the first one aims",
       {{Act::Down, kFirst, 1, 1},
        {Act::Down, kSecond, 4, 1},
        {Act::Move, kSecond, 0, 1},
        {Act::Move, kFirst, 3, 3},
        {Act::Up, kSecond, 0, 3},
        {Act::Up, kFirst, 3}},
       {{5, 3}}},
      {"second down, first up, then the second lifts after the turn",
       {{Act::Down, kFirst, 1, 1},
        {Act::Down, kSecond, 4, 1},
        {Act::Up, kFirst, 1},
        {Act::WaitForTurnEnd, 0, 0},
        {Act::Move, kSecond, 3},
        {Act::Up, kSecond, 3}},
       {{2, 1}}},
      {"the second finger lifts, goes down again and lifts while the first still aims",
       {{Act::Down, kFirst, 0, 0},
        {Act::Down, kSecond, 4, 0},
        {Act::Up, kSecond, 4, 0},
        {Act::Down, kSecond, 3, 0},
        {Act::Up, kSecond, 3, 0},
        {Act::Up, kFirst, 0}},
       {{5, 0}}},
      {"the press is cancelled: the second finger's lift does not shoot",
       {{Act::Down, kFirst, 1, 1}, {Act::Down, kSecond, 4, 1}, {Act::Cancel, 0, 0}, {Act::Up, kSecond, 4}},
       {}},
      {"once the first has lifted, the second finger aims and shoots afresh",
       {{Act::Down, kFirst, 0, 0},
        {Act::Up, kFirst, 0},
        {Act::WaitForTurnEnd, 0, 0},
        {Act::Down, kSecond, 4, 4},
        {Act::Down, kFirst, 2, 4},
        {Act::Up, kFirst, 2, 4},
        {Act::Up, kSecond, 4}},
       {{1, 0}, {6, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle();
    StartGame();
    std::vector<std::pair<int, const BlockCtrl*>> fired;  // step, the bullet it shot
    for (int i = 0; i < static_cast<int>(c.steps.size()); ++i) {
      const Step& step = c.steps[static_cast<std::size_t>(i)];
      SCOPED_TRACE("step " + std::to_string(i));
      // Taken before the step, since a shot shows only as a change of this pointer. Every kind of
      // step is watched, so a bullet replaced by a press, a move, a cancel or the wait would count
      // as an extra shot and fail the case.
      const BlockCtrl* bullet = battle().curBullet;
      // Every touch is at the height of row 0; only the column varies.
      const engine::Vec2 at = ScreenOf(ColumnX(step.col), 0);
      switch (step.act) {
        case Act::Down: host->PointerDown(at, step.finger); break;
        case Act::Move: host->PointerMove(at, step.finger); break;
        case Act::Up: host->PointerUp(at, step.finger); break;
        case Act::Cancel: host->PointerCancel(); break;
        case Act::WaitForTurnEnd: WaitForTurnEnd(); break;
      }
      if (battle().curBullet != bullet) fired.emplace_back(i, bullet);
      if (step.aim != kNoCheck) {
        // Stops the test here, as the next line reads the bullet's position.
        ASSERT_NE(battle().curBullet, nullptr);
        EXPECT_FLOAT_EQ(battle().curBullet->gameObject().position().x, ColumnX(step.aim));
      }
    }
    // The last lift may have just shot, and its block has to land before the board is read.
    WaitForTurnEnd();
    // An exact count, so the cancelled press, with no shots listed, fails on any shot. It must
    // hold before the loop below, which indexes the expected shots by the fired ones.
    ASSERT_EQ(fired.size(), c.shots.size());
    for (std::size_t s = 0; s < fired.size(); ++s) {
      EXPECT_EQ(fired[s].first, c.shots[s].step);
      // Compares the block itself, not its value: the very bullet that left the launcher must
      // stand in the top row. In the last case both shots, in columns 0 and 4, must still be there
      // at the end.
      EXPECT_EQ(battle().board[0][c.shots[s].col], fired[s].second) << "shot " << s;
    }
    CloseBattle();
  }
}

}  // namespace
