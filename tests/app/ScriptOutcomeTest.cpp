// How a script ends: its exit code and what it says on the error stream.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;

// One script with the way it must end. The message is searched for as a substring, so a case may
// give just the telling part of a long line, and text before or after it goes unchecked.
struct Case {
  const char* script;
  int code;
  const char* message;  // must appear on the error stream
};

// Runs each script on its own with the same options. The checks are EXPECT, not ASSERT, so one
// wrong case doesn't hide the ones after it, and the script is printed because the cases have no
// names.
void ExpectOutcomes(const std::vector<Case>& cases, const app::ScriptOptions& options = {}) {
  for (const Case& c : cases) {
    const script_test::ScriptRun run = RunText(c.script, options);
    EXPECT_EQ(run.code, c.code) << c.script << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << "\nsaid: " << run.err;
  }
}

TEST(ScriptOutcome, LinesThatDoNotParseAreReportedWithTheirNumber) {
  // The numbers probe both ends of each range and the forms a lenient parser would let through:
  // exponents, hexadecimal, inf, nan and values too large for their type. 2147483648 is one more
  // than a 32-bit int can hold, and 1e400 is beyond a double.
  ExpectOutcomes({
      {"frames 1\njump 3\n", 2, "line 2: unknown command 'jump'"},
      {"# set-up\n\nplace 1 2\n", 2, "line 3: missing argument; use: place ROW COL VALUE"},
      {"place 20 0 2\n", 2, "line 1: row must be a whole number from 0 to 19, not '20'"},
      {"place 0 5 2\n", 2, "line 1: column must be a whole number from 0 to 4"},
      {"place -1 0 2\n", 2, "line 1: row must be"},
      {"place 0 0 6\n", 2, "line 1: value must be a power of two"},
      {"bullet 1\n", 2, "line 1: value must be a power of two"},
      {"bullet 99999999999999999999999\n", 2, "line 1: value must be a power of two"},
      {"expect score =< 3\n", 2, "line 1: unknown comparison '=<'"},
      {"expect state < WaittingInput\n", 2, "line 1: '<' compares numbers"},
      {"dump now\n", 2, "line 1: too many arguments; use: dump"},
      {"frames 1e9\n", 2, "line 1: frames must be a whole number from 0 to 1000000"},
      {"frames 99999999999999999999\n", 2, "line 1: frames must be"},
      {"wait inf\n", 2, "line 1: wait must be a number from 0 to 3600"},
      {"wait 1e400\n", 2, "line 1: wait must be"},
      {"step 0\n", 2, "line 1: step must be a number from 0.001 to 1"},
      {"tap nan 0\n", 2, "line 1: x must be"},
      {"down 0 0x10\n", 2, "line 1: y must be"},
      {"key home\n", 2,
       "line 1: the key is back, left, right, up, down, shoot, enter, pause, tab or shift-tab, not 'home'"},
      {"pref COUNT 2147483648\n", 2, "line 1: the value must be a whole number"},
      {"until score == 1 -1\n", 2, "line 1: the time limit must be"},
      {"frames 1\nfly\nexpect score == 1 2\n", 2, "line 3: too many arguments"},
      {"pref-text\n", 2, "line 1: missing argument; use: pref-text KEY TEXT..."},
      {"\xff\xfe\n", 2, "line 1: unknown command"},
      {"until score == 1 nan\n", 2, "line 1: the time limit must be"},
  });
}

// The 25 bad lines give 20 messages and then a count of the rest, 25 - 20 = 5.
TEST(ScriptOutcome, ManyBadLinesAreSummarisedAfterTheFirstTwenty) {
  std::string script;
  for (int i = 0; i < 25; ++i) script += "jump\n";
  const script_test::ScriptRun run = RunText(script);
  EXPECT_EQ(run.code, app::kScriptInvalid);
  EXPECT_NE(run.err.find("line 20: unknown command 'jump'\nand 5 more lines with errors\n"),
            std::string::npos)
      << run.err;
  // The search above would still succeed if the remaining errors were listed after the summary;
  // this rules that out.
  EXPECT_EQ(run.err.find("line 21:"), std::string::npos);
}

// A check that fails exits with 1, apart from the 2 of a script that is wrong in itself. The
// message repeats the check as written and then gives the value found, or says that the name does
// not exist.
TEST(ScriptOutcome, ChecksThatDoNotHoldExitOneWithBothValues) {
  // The `until` cases differ in when they give up. A missing pref is waited for until the limit,
  // as the "after 0.5 s" shows, while the unknown name `nothing` fails with no time in its
  // message. Row 20 is one past the last row, and must be reported as missing instead of being
  // read as 0.
  ExpectOutcomes({
      {"# the game has not started\n\nexpect score == 16\n", 1,
       "line 3: expect score == 16 failed: score is 0"},
      {"expect state == Pause\n", 1, "line 1: expect state == Pause failed: state is \"WaittingStart\""},
      {"expect dialogs.boostersPanel == false\n", 1, "failed: dialogs.boostersPanel is true"},
      {"expect speed > 1\n", 1, "failed: speed is 0.3"},
      {"expect board.0.0 != 0\n", 1, "failed: board.0.0 is 0"},
      {"expect nothing.here == 1\n", 1,
       "line 1: expect nothing.here == 1 failed: nothing.here does not exist"},
      {"expect board.20.0 == 0\n", 1, "board.20.0 does not exist"},
      {"expect prefs.NEVER == 1\n", 1, "prefs.NEVER does not exist"},
      {"frames 2\nuntil state == GameOver 1\n", 1,
       "line 2: until state == GameOver 1 failed after 1 s: state is \"WaittingStart\""},
      {"until prefs.NEVER == 1 0.5\n", 1, "failed after 0.5 s: prefs.NEVER does not exist"},
      {"until nothing == 1\n", 1, "line 1: until nothing == 1 failed: nothing does not exist"},
  });
}

// These lines are well formed but ask for something the game cannot do at that moment, and they
// exit with 2 as the unreadable ones do. In the last script both values are within their own
// ranges; only together are they too much, as 3600 / 0.001 is 3,600,000 frames against a limit of
// 1,000,000.
TEST(ScriptOutcome, CommandsThatCannotRunAreScriptErrors) {
  ExpectOutcomes({
      {"click NoSuchButton\n", 2, "line 1: no active button on an object named 'NoSuchButton'"},
      {"click OnClickResume\n", 2, "no active button"},  // the pause dialog is closed
      {"bullet 4\n", 2, "line 1: there is no bullet in the launcher yet"},
      {"screenshot shot.png\n", 2, "line 1: screenshots need the renderer"},
      {"step 0.001\nwait 3600\n", 2, "line 2: 3600 s at a step of 0.001 s is more than 1000000 frames"},
  });
}

TEST(ScriptOutcome, ScreenshotsGetTheLastFrameFromTheRenderer) {
  // The renderer's answer decides how the script goes on, so both answers are played.
  for (const bool written : {true, false}) {
    std::string path;
    std::size_t uiItems = 0;
    app::ScriptOptions options;
    // The callback captures by reference, which holds because the variables and the run that calls
    // it all live within one turn of the loop.
    options.screenshot = [&](const engine::DrawList& list, int width, int height, const std::string& file) {
      path = file + " " + std::to_string(width) + "x" + std::to_string(height);
      uiItems = list.uiItems().size();
      return written;
    };
    const script_test::ScriptRun run = RunText("frames 1\nscreenshot boosters.png\ndump\n", options);
    EXPECT_EQ(path, "boosters.png 1080x1920");
    EXPECT_GT(uiItems, 0u) << "the boosters panel is on screen";
    EXPECT_EQ(run.code, written ? app::kScriptEnded : app::kScriptInvalid) << run.err;
    EXPECT_EQ(run.err, written ? "" : "line 2: could not write the screenshot boosters.png\n");
    // The `dump` after the screenshot shows whether the script went on: one dump when the file was
    // written, none when the failure stopped it.
    EXPECT_EQ(script_test::DumpsOf(run).size(), written ? 1u : 0u);
  }
}

// Every line must hold for the exit code to be zero, so the first one that doesn't is named in the
// error text printed on failure.
TEST(ScriptOutcome, ChecksThatHoldLetTheScriptEndWithZero) {
  // The speed checks enclose the tolerance of == and !=: 0.30005 is 0.00005 away from 0.3 and
  // counts as equal, 0.3002 is 0.0002 away and does not. The `pref` line must stay before the two
  // checks that read QA.
  const char* checks =
      "expect screen == Battle\n"
      "expect state == WaittingStart\n"
      "expect state != Pause\n"
      "expect score <= 0\n"
      "expect score >= 0\n"
      "expect score < 0.5\n"
      "expect speed == 0.3\n"
      "expect speed == 0.30005\n"  // within the tolerance
      "expect speed != 0.3002\n"
      "expect timeScale == 1\n"
      "expect texts.scoreTxt == 0\n"
      "expect texts.counter == 50\n"
      "expect coins == 50\n"
      "expect prefs.Setting_KeyCoin == 50\n"
      "expect dialogs.boostersPanel == true\n"
      "expect dialogs.menuPause != true\n"
      "expect board.19.4 == 0\n"
      "pref QA 7\n"
      "expect prefs.QA == 7\n"
      "expect prefs.QA > 6.5\n";
  const script_test::ScriptRun run = RunText(checks);
  EXPECT_EQ(run.code, app::kScriptEnded) << run.err;
  EXPECT_EQ(run.err, "");
}

TEST(ScriptOutcome, QuitAndKillEndTheScriptThere) {
  int kills = 0;
  app::ScriptOptions options;
  // The kill only counts here, so the test process lives on and can see that the script stopped at
  // that line.
  options.kill = [&kills] { ++kills; };
  // The expected number of kills and dumps for each script. The check for a score of 999 would
  // fail if it were reached, so an exit code of kScriptEnded also shows that nothing after `quit`
  // or `kill` ran.
  const struct {
    const char* script;
    int kills;
    std::size_t dumps;
  } cases[] = {
      {"quit\ndump\nexpect score == 999\n", 0, 0},
      {"kill\ndump\nexpect score == 999\n", 1, 0},
      {"dump\nquit\ndump\n", 0, 1},
      {"dump\ndump\n", 0, 2},
  };
  for (const auto& c : cases) {
    // The callback adds to this one counter in every case, so it has to start from zero each time.
    kills = 0;
    const script_test::ScriptRun run = RunText(c.script, options);
    EXPECT_EQ(run.code, app::kScriptEnded) << c.script << run.err;
    EXPECT_EQ(kills, c.kills) << c.script;
    EXPECT_EQ(script_test::DumpsOf(run).size(), c.dumps) << c.script;
  }
}

}  // namespace
