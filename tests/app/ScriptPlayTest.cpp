// Whole turns of the real battle, played through scripts as QA would write them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;
using script_test::ShotAt;
using script_test::StartOfGame;

// The checks are inside the scripts: a failed `expect` or `until` changes the exit code, which is
// all the loop below has to look at.
TEST(ScriptPlay, TurnsOfARealGameHoldTheirChecks) {
  struct Case {
    const char* name;
    std::string script;
  };
  // Each script starts a new game, so no case depends on another. Merging 8 and 8 leaves 16 and
  // scores 16. A coin's cell reads -1, and its reward is awaited with `until` because the total
  // may reach 60 only some time after the shot lands. In the keyboard case three lefts and one
  // right end on column 1, where the block is then looked for.
  const Case cases[] = {
      {"the start: PLAY gives a bullet, the tap starts the game",
       "expect dialogs.boostersPanel == true\nexpect bullet == 0\n" + StartOfGame() +
           "expect dialogs.boostersPanel == false\nexpect bullet >= 2\nexpect isPlay == 1\n"},
      {"a shot lands at the top of its column",
       StartOfGame() + "bullet 4\n" + ShotAt(2) +
           "expect board.0.2 == 4\nexpect board.1.2 == 0\nexpect score == 0\n"},
      {"two equal blocks merge and score their sum", StartOfGame() + "place 0 1 8\nbullet 8\n" + ShotAt(1) +
                                                         "expect score == 16\nexpect board.0.1 == 16\nexpect "
                                                         "board.1.1 == 0\nexpect texts.scoreTxt == 16\n"},
      {"a shot stops under the blocks already there",
       StartOfGame() + "place 0 3 2\nplace 1 3 16\nbullet 4\n" + ShotAt(3) + "expect board.2.3 == 4\n"},
      {"a shot into a coin's cell takes the coin",
       StartOfGame() + "coin 0 4\nexpect board.0.4 == -1\nexpect hasCoinOnBoard == true\nbullet 2\n" +
           ShotAt(4) + "expect board.0.4 == 2\nexpect hasCoinOnBoard == false\nuntil coins == 60 5\n"},
      {"the sinking board ends the game, and the continue offer follows the shake",
       StartOfGame() + "until state == GameOver 120\nexpect dialogs.menuContinue == false\n"
                       "until dialogs.menuContinue == true 2\nexpect state == GameOver\n"},
      {"a cancelled press on PLAY clicks nothing; the press that follows does",
       "down 0 -4.1\ncancel\nup 0 -4.1\nexpect dialogs.boostersPanel == true\nexpect bullet == 0\n"
       "down 0 -4.1\nup 0 -4.1\nexpect dialogs.boostersPanel == false\nexpect bullet >= 2\n"},
      {"the back key pauses and resumes",
       StartOfGame() + "key back\nexpect state == Pause\nexpect dialogs.menuPause == true\nkey back\n"
                       "expect state == WaittingInput\nexpect dialogs.menuPause == false\n"},
      {"the keyboard's game: PLAY from the focus, the start, an aim and a shot",
       "key tab\nkey shift-tab\nkey shift-tab\nkey shift-tab\nkey enter\n"
       "expect dialogs.boostersPanel == false\nkey shoot\nexpect state == WaittingInput\n"
       "bullet 4\nkey left\nkey left\nkey left\nkey right\nkey up\nuntil state == WaittingInput 5\n"
       "expect board.0.1 == 4\nkey pause\nexpect state == Pause\nkey back\nexpect state == WaittingInput\n"},
  };
  for (const Case& c : cases) {
    // The options are filled by position, the data folder first and the seed second, so a change
    // in the order of those fields must be followed here. The fixed seed keeps the games the same
    // from run to run.
    const script_test::ScriptRun run = RunText(c.script, {std::filesystem::path(), 20261222, {}, {}, {}});
    EXPECT_EQ(run.code, app::kScriptEnded) << c.name << "\n" << run.err;
  }
}

// The bullets of five shots, as dumped after each one.
std::vector<int> BulletsOfFiveShots(std::uint64_t optionSeed, const std::string& firstLines) {
  // The extra lines come before the start of the game because PLAY hands out the first bullet; a
  // `seed` line placed later would miss it.
  std::string script = firstLines + StartOfGame() + "dump\n";
  // One shot goes into each of the columns 0 to 4, with a dump after it. With the dump before the
  // first shot that makes six bullets.
  for (int col = 0; col < 5; ++col) script += ShotAt(col) + "dump\n";
  const script_test::ScriptRun run = RunText(script, {{}, optionSeed, {}, {}, {}});
  // This has to be EXPECT: a fatal ASSERT returns without a value, which a function returning a
  // vector cannot do.
  EXPECT_EQ(run.code, app::kScriptEnded) << run.err;
  std::vector<int> bullets;
  for (const auto& dump : script_test::DumpsOf(run)) bullets.push_back(dump["bullet"].get<int>());
  return bullets;
}

TEST(ScriptPlay, ASeedReplaysTheSameBullets) {
  // Two runs, each with the seed from its options and the lines put before its game, and whether
  // their bullets must agree.
  struct Case {
    const char* name;
    std::uint64_t seedA;
    std::string linesA;
    std::uint64_t seedB;
    std::string linesB;
    bool same;
  };
  // The third case gives different option seeds and one `seed` command, so equal bullets show that
  // the command wins. The fourth turns this round: the option is the same and only the commands
  // differ.
  const Case cases[] = {
      {"the same seed", 7, "", 7, "", true},
      {"another seed", 7, "", 8, "", false},
      {"the seed command overrides the option", 7, "seed 11\n", 8, "seed 11\n", true},
      {"the seed command takes effect", 7, "seed 11\n", 7, "seed 12\n", false},
  };
  for (const Case& c : cases) {
    const std::vector<int> a = BulletsOfFiveShots(c.seedA, c.linesA);
    const std::vector<int> b = BulletsOfFiveShots(c.seedB, c.linesB);
    // Without this, two runs that dumped nothing would compare as equal and pass for a replay.
    ASSERT_EQ(a.size(), 6u) << c.name;
    EXPECT_EQ(a == b, c.same) << c.name;
  }
}

}  // namespace
