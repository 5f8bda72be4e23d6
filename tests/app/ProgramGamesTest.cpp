// Whole games of the real program on a data folder: the store the games play on is the
// folder's, and it is the next run's.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

namespace fs = std::filesystem;
using program_test::ProgramRun;
using program_test::RunProgram;
using WholeGames = program_test::ProgramTest;

// The best score of the summary line ("games 2: mean score ..., best N, ...").
std::optional<int> BestScoreOf(const std::string& out) {
  std::smatch found;
  if (!std::regex_search(out, found, std::regex("\ngames [0-9]+: mean score [0-9.]+, best ([0-9]+),"))) {
    return std::nullopt;
  }
  return std::stoi(found[1].str());
}

// Both the form docs/command-line.md gives and the one earlier versions wrote, with its values
// after equals signs. The per-user folder points into the scratch folder, to see that
// nothing went there.
TEST_F(WholeGames, GamesOnADataFolderLeaveTheirStoreThereForTheNextRun) {
  const script_test::ScratchFolder scratch;
  const fs::path xdg = scratch.path() / "xdg", home = scratch.path() / "home";
  const std::vector<std::string> environment = {"XDG_DATA_HOME=" + xdg.string(), "HOME=" + home.string()};
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* folderOption;  // the folder is appended to it, or follows it
  } cases[] = {
      {"--games 2 --data-dir DIR", {"--games", "2", "--seed", "1"}, "--data-dir"},
      {"--headless --autoplay --games=2 --data-dir=DIR",
       {"--headless", "--autoplay", "--games=2", "--seed=1"},
       "--data-dir="},
  };
  int folders = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = scratch.path() / ("data-" + std::to_string(++folders));
    std::vector<std::string> args = c.args;
    if (std::string(c.folderOption).back() == '=') {
      args.push_back(c.folderOption + data.string());
    } else {
      args.insert(args.end(), {c.folderOption, data.string()});
    }
    int record = 0, plays = 0;
    for (int run = 1; run <= 2; ++run) {
      const ProgramRun games = RunProgram({args, ""}, environment);
      ASSERT_TRUE(games.exited && games.code == 0) << "run " << run << ": " << games.code << "\n"
                                                   << games.out << games.err;
      const std::optional<int> best = BestScoreOf(games.out);
      ASSERT_TRUE(best) << games.out;
      // The record on disk is the best of every game played on the folder.
      record = std::max(record, *best);
      EXPECT_EQ(script_test::StoredInt(data, "Setting_KeyRecord"), record) << "run " << run;
      // A battle start for each game at least, counted on from the run before.
      const std::optional<int> counted = script_test::StoredInt(data, "Setting_KeyPlayCount");
      ASSERT_TRUE(counted) << "run " << run;
      EXPECT_GE(*counted, plays + 2) << "run " << run;
      plays = *counted;
    }
  }
  EXPECT_FALSE(fs::exists(xdg / "twofold"));
  EXPECT_FALSE(fs::exists(home / ".local" / "share" / "twofold"));
}

}  // namespace
