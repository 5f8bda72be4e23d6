// What the real program writes on standard error: warnings and errors only, unless
// --verbose asks for every line. An advertisement the network has none of is no
// warning; a show that fails is.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.hpp"

namespace {

using program_test::ProgramRun;
using program_test::RunProgram;
using ProgramLog = program_test::ProgramTest;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Compares whole lines, prefix and spacing included; a line that merely contains the text does not
// count.
bool HasLine(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = LinesOf(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ProgramLog, WholeGamesWriteNoWarningAndNoError) {
  const ProgramRun run = RunProgram({{"--headless", "--games", "3", "--seed", "1"}, ""});
  ASSERT_TRUE(run.exited && run.code == 0) << run.code << "\n" << run.out << run.err;
  for (const std::string& line : LinesOf(run.err)) {
    // Searching backwards from position 0 can match only at the start of the line, so a message
    // that mentions "[error]" further on is not taken for one.
    EXPECT_NE(line.rfind("[error]", 0), 0u) << line;
    EXPECT_NE(line.rfind("[warning]", 0), 0u) << line;
  }
  // The summary proves that the three games were played; a run that did nothing would be just as
  // quiet on standard error.
  EXPECT_NE(run.out.find("games 3: "), std::string::npos) << run.out;
}

TEST_F(ProgramLog, VerboseShowsTheDiagnosticLinesAndTheNoFillsToo) {
  const ProgramRun run = RunProgram({{"--headless", "--games", "1", "--seed", "1", "--verbose"}, ""});
  ASSERT_TRUE(run.exited && run.code == 0) << run.code << "\n" << run.err;
  const std::vector<std::string> lines = LinesOf(run.err);
  // Any debug line will do, since their wording is not fixed here, while the four info lines below
  // must appear exactly as written.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("[debug] ", 0) == 0;
  })) << run.err;
  for (const char* line :
       {"[info] OnAdGetAdvertisingId  error: no bridge to the Android advertising-id client",
        "[info] OnAdError: Interstitial twofold-test/interstitial No fill.",
        "[info] interstitial ad failed to load an ad with error : No fill.",
        "[info] Rewarded ad failed to load an ad with error : No fill."})
    EXPECT_TRUE(HasLine(run.err, line)) << line << "\n" << run.err;
}

TEST_F(ProgramLog, AShowThatFailsStillReachesStandardError) {
  // The order matters. The rewarded advertisement is given a fill and its show is set to fail
  // before the script waits for it to load, and only then is the button clicked. A click before
  // loading would find nothing to show, so the failing show would not be reached. The frames after
  // it let the game run on before the script ends.
  const std::string script =
      "ads fill Rewarded 1\n"
      "ads latency 0\n"
      "ads fail-show Rewarded\n"
      "until ads.loaded == Rewarded 5\n"
      "click CustomBlock(ad)\n"
      "frames 3\n";
  // The script argument "-" stands for standard input, which is where the second string goes.
  const ProgramRun run = RunProgram({{"--headless", "--script", "-", "--seed", "1"}, script});
  ASSERT_TRUE(run.exited && run.code == 0) << run.code << "\n" << run.err;
  EXPECT_TRUE(HasLine(run.err,
                      "[warning] OnAdError: Rewarded twofold-test/rewarded The test network was set to fail "
                      "this show."))
      << run.err;
  // Together with the warning found above, this shows that the quiet setting drops lines by level
  // and does not silence the whole log.
  EXPECT_EQ(run.err.find("[info]"), std::string::npos) << "quiet unless asked: " << run.err;
}

}  // namespace
