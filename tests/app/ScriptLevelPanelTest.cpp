// The level panel against the other dialogs, played through scripts: whatever opens
// around a level-up (the end of the game, a congratulation, the pause dialog), every
// path ends with a player who can shoot again.

#include <gtest/gtest.h>

#include <string>

#include "board/BattleCtrl.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;
using script_test::ShotAt;
using script_test::StartOfGame;

std::string Fire(int col) {
  const std::string x = std::to_string(BattleCtrl::GetBlockX(col));
  return "down " + x + " 0\nup " + x + " 0\n";
}

// Nine merge steps fill a fresh level bar to 9 of 10: the next merge levels up.
std::string NineMerges() {
  std::string lines;
  for (int i = 0; i < 9; ++i) lines += "place 0 1 8\nbullet 8\n" + ShotAt(1) + "place 0 1 2\n";
  return lines + "expect levelScore == 9\nexpect level == 1\n";
}

// A shot that lands and moves nothing must work: the battle is not locked.
std::string ShootsAgain() {
  return "expect state == WaittingInput\nexpect timeScale == 1\nempty 0 3\nbullet 4\n" + ShotAt(3) +
         "expect board.0.3 == 4\n";
}

struct Path {
  const char* name;
  std::string script;
};

TEST(ScriptLevelPanel, EveryPathAroundALevelUpEndsWithAPlayerAbleToShoot) {
  const Path paths[] = {
      {"the game ends before the panel opens; the player pays to continue",
       "pref Setting_KeyCoin 500\n" + StartOfGame() + NineMerges() +
           // A block far below the launcher, put there while the shot flies: the game is
           // over as soon as the turn ends.
           "place 0 1 8\nbullet 8\n" + Fire(1) + "place 19 4 2\n" +
           "until dialogs.menuContinue == true 5\nexpect level == 2\n"
           "wait 2\n"  // the panel's 1.5 s pass while the continue offer shows
           "expect dialogs.levelPanel == false\nexpect state == GameOver\n"
           "click CoinReviveClick\n"
           "until dialogs.levelPanel == true 3\nexpect state == Pause\nexpect timeScale == 0\n"
           "click OnLevelClickResume\n"
           "expect dialogs.levelPanel == false\nexpect state == WaittingStart\n"
           "tap 0 0\nuntil state == WaittingInput 5\n" +
           ShootsAgain()},
      {"the level-up merge also brings a congratulation",
       StartOfGame() + NineMerges() + "place 0 1 1024\nbullet 1024\n" + Fire(1) +
           "until dialogs.menuCongrats == true 5\nexpect level == 2\n"
           "wait 2\n"  // the panel waits under the congratulation
           "expect dialogs.levelPanel == false\nexpect state == Pause\n"
           "click OnClickOK\n"
           "until dialogs.levelPanel == true 3\nexpect dialogs.menuCongrats == false\n"
           "expect state == Pause\n"
           "click OnLevelClickResume\n"
           "expect dialogs.levelPanel == false\nexpect state == WaittingStart\n"
           "tap 0 0\nuntil state == WaittingInput 5\n" +
           ShootsAgain()},
      {"the back key and the pause button while the panel shows",
       StartOfGame() + NineMerges() + "place 0 1 8\nbullet 8\n" + ShotAt(1) +
           "until dialogs.levelPanel == true 3\n"
           "key back\nexpect dialogs.menuPause == false\nexpect state == Pause\nexpect timeScale == 0\n"
           "click OnClickPause\nexpect dialogs.menuPause == false\n"
           "click OnLevelClickResume\n"
           "expect dialogs.levelPanel == false\n" +
           ShootsAgain()},
  };
  for (const Path& p : paths) {
    const script_test::ScriptRun run = RunText(p.script, {std::filesystem::path(), 5, {}, {}, {}});
    EXPECT_EQ(run.code, app::kScriptEnded) << p.name << "\n" << run.err;
  }
}

}  // namespace
