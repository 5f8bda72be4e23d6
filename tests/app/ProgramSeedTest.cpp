// Every start of the real program without --seed deals a new game, from a seed of its
// own that the dump names; with --seed it deals the same game every time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Entropy.hpp"
#include "tests/app/ProgramRun.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

using program_test::ProgramRun;
using program_test::RunProgram;
using Seeding = program_test::ProgramTest;

// The seed and the blocks in the launcher of one start: at the first aim, then after
// each of ten shots.
struct Deal {
  std::vector<std::uint64_t> seeds;
  std::vector<int> bullets;
};

Deal DealOf(const std::vector<std::string>& seedArgs) {
  std::string script = script_test::StartOfGame() + "dump\n";
  for (int shot = 0; shot < 10; ++shot) script += script_test::ShotAt(shot % 5) + "dump\n";
  std::vector<std::string> args = {"--headless", "--script", "-"};
  args.insert(args.end(), seedArgs.begin(), seedArgs.end());
  const ProgramRun run = RunProgram({args, script});
  EXPECT_TRUE(run.exited && run.code == 0) << run.code << "\n" << run.err;
  Deal deal;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() != '{') continue;
    const nlohmann::ordered_json dump = nlohmann::ordered_json::parse(line);
    deal.seeds.push_back(dump["seed"].get<std::uint64_t>());
    deal.bullets.push_back(dump["bullet"].get<int>());
  }
  EXPECT_EQ(deal.bullets.size(), 11u) << run.out;
  return deal;
}

TEST_F(Seeding, StartsWithoutASeedDealNewGamesAndASeedDealsTheSameOne) {
  struct Case {
    const char* name;
    std::vector<std::string> first, second;
    bool same;
  };
  const Case cases[] = {
      {"two starts without a seed", {}, {}, false},
      {"two starts with one seed", {"--seed", "42"}, {"--seed", "42"}, true},
      {"two seeds", {"--seed", "42"}, {"--seed", "43"}, false},
  };
  for (const Case& c : cases) {
    const Deal a = DealOf(c.first), b = DealOf(c.second);
    ASSERT_FALSE(a.seeds.empty()) << c.name;
    ASSERT_FALSE(b.seeds.empty()) << c.name;
    for (const Deal* deal : {&a, &b}) {
      const std::vector<std::string>& args = deal == &a ? c.first : c.second;
      for (const std::uint64_t seed : deal->seeds) {
        EXPECT_EQ(seed, deal->seeds.front()) << c.name << ": one seed for the whole run";
        if (args.empty()) {
          EXPECT_LT(seed, engine::kDrawnSeedLimit) << c.name;
        } else {
          EXPECT_EQ(std::to_string(seed), args[1]) << c.name;
        }
      }
    }
    EXPECT_EQ(a.seeds.front() == b.seeds.front(), c.same) << c.name;
    EXPECT_EQ(a.bullets == b.bullets, c.same) << c.name << ": the first blocks";
  }
}

}  // namespace
