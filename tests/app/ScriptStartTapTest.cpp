// The tap that leaves the start prompt starts play and never shoots, whichever way the
// prompt came back; a battle that comes back from the background waits under the pause
// dialog; the back key on the boosters panel has no game to pause.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;
using script_test::StartOfGame;

// Taps the middle column while the prompt shows: a shot would land in row 0 of column 2.
const std::string kStartTapShootsNothing =
    "expect state == WaittingStart\n"
    "tap 0 0\nwait 0.6\n"
    "expect state == WaittingInput\nexpect board.0.2 == 0\n"
    // The next tap aims and shoots as usual.
    "tap 0 0\nuntil state == WaittingInput 5\nexpect board.0.2 != 0\n";

TEST(ScriptStartTap, TheTapThatStartsPlayNeverShoots) {
  struct Case {
    const char* name;
    std::string lead;
  };
  const Case cases[] = {
      {"the first start of the screen", "click PlayGameNow\nwait 0.5\n"},
      {"after a continue paid with coins",
       "pref Setting_KeyCoin 500\n" + StartOfGame() + "place 19 4 8\n" +
           "until dialogs.menuContinue == true 20\nclick CoinReviveClick\nwait 0.5\n"},
      {"after a congratulation", StartOfGame() +
                                     "place 0 1 1024\nbullet 1024\ndown -2.44 0\nup -2.44 0\n"
                                     "until dialogs.menuCongrats == true 5\nclick OnClickOK\nwait 0.5\n"},
  };
  for (const Case& c : cases) {
    const script_test::ScriptRun run = RunText(c.lead + kStartTapShootsNothing);
    EXPECT_EQ(run.code, 0) << c.name << ": " << run.err;
  }
}

TEST(ScriptStartTap, ABattleBackFromTheBackgroundWaitsUnderThePauseDialog) {
  const script_test::ScriptRun inPlay =
      RunText(StartOfGame() +
              "background\nforeground\nframes 1\n"
              "expect dialogs.menuPause == true\nexpect state == Pause\nexpect timeScale == 0\n"
              "click OnClickResume\nexpect state == WaittingInput\nexpect timeScale == 1\n");
  EXPECT_EQ(inPlay.code, 0) << inPlay.err;

  // Nothing sinks before the first tap or under the boosters panel: no pause to add there.
  const script_test::ScriptRun beforeStart = RunText(
      "background\nforeground\nframes 1\nexpect dialogs.menuPause == false\n"
      "click PlayGameNow\nwait 0.3\nbackground\nforeground\nframes 1\n"
      "expect dialogs.menuPause == false\nexpect state == WaittingStart\n");
  EXPECT_EQ(beforeStart.code, 0) << beforeStart.err;
}

TEST(ScriptStartTap, TheBackKeyOnTheBoostersPanelPausesNothing) {
  const script_test::ScriptRun run = RunText(
      "key back\nframes 2\nexpect dialogs.menuPause == false\nexpect dialogs.boostersPanel == true\n"
      "expect timeScale == 1\n");
  EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
