#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/Autoplay.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"

namespace {

constexpr std::uint64_t kSeed = 7;
// Far above a whole game of this player (about 15,000 frames), far below the guard of
// the program, so that a stuck game fails quickly.
constexpr std::int64_t kStuckFrames = 60'000;

app::AutoplayRun RunOf(int games, std::int64_t stuckFrames) {
  app::AutoplayRun run;
  run.games = games;
  run.stuckFrames = stuckFrames;
  return run;
}

// What the screen shows at the moment a game is recorded.
void ExpectTheEndOnScreen(const app::GameRecord& game) {
  const BattleCtrl& battle = *BattleCtrl::Instance();
  EXPECT_EQ(game.score, battle.scoreVal);
  EXPECT_EQ(game.end, app::GameEnd::FinalPanel);
  EXPECT_TRUE(battle.gameOverPanel->activeInHierarchy());
  EXPECT_EQ(battle.curGameState, GameSate::GameOver);
}

// Uses the program's own print functions, so a comparison with it proves the numbering from 1, the
// order and that nothing else was written, but not the wording.
std::string ExpectedReport(const std::vector<app::GameRecord>& games) {
  std::ostringstream out;
  for (std::size_t i = 0; i < games.size(); ++i) app::PrintGameLine(out, static_cast<int>(i) + 1, games[i]);
  app::PrintSummaryLine(out, app::Summarize(games));
  return out.str();
}

// The invariants of the battle are checked after every frame of these games.
TEST(AutoplayGamesTest, ThreeWholeGamesEachEndOnTheFinalPanel) {
  app::HeadlessGame game = app::BootHeadlessGame(kSeed);
  app::AutoplayPlayer player;
  int ended = 0;
  // Counted apart from player.games(), so that a game announced twice or not at all shows as a
  // difference.
  player.SetOnGameEnded([&ended](const app::GameRecord& record) {
    ++ended;
    ExpectTheEndOnScreen(record);
  });
  std::ostringstream report;
  ASSERT_EQ(app::PlayAndReport(*game.host, player, RunOf(3, kStuckFrames), report), 0) << report.str();

  ASSERT_EQ(player.games().size(), 3u);
  EXPECT_EQ(ended, 3);
  for (const app::GameRecord& record : player.games()) {
    EXPECT_GT(record.score, 0);
    EXPECT_GT(record.shots, 0);
    EXPECT_GT(record.merges, 0);
    EXPECT_LE(record.continues, 2) << "at most two continues in a row";
    EXPECT_GE(record.highestBlock, 128);
    EXPECT_GT(record.frames, record.shots) << "a shot takes more than a frame";
  }
  EXPECT_EQ(report.str(), ExpectedReport(player.games()));
}

// The report names the seed the run started from, given or drawn, to play it again.
TEST(AutoplayGamesTest, AGameThatRunsPastTheLimitIsReportedAsStuckWithTheSeedInUse) {
  for (const std::optional<std::uint64_t> given :
       {std::optional<std::uint64_t>(kSeed), std::optional<std::uint64_t>()}) {
    app::HeadlessGame game = app::BootHeadlessGame(given);
    if (given) {
      EXPECT_EQ(game.host->seed(), *given);
    }
    app::AutoplayPlayer player;
    std::ostringstream report;
    EXPECT_EQ(app::PlayAndReport(*game.host, player, RunOf(1, 300), report), app::kAutoplayStuck);
    const std::string text = report.str();
    const std::string seed = std::to_string(game.host->seed());
    EXPECT_EQ(text.rfind("game 1 got stuck at frame 300 (seed " + seed + "): no end after 300 frames at ", 0),
              0u)
        << text;
    EXPECT_NE(text.find("\n  last events, oldest first:\n    frame "), std::string::npos) << text;
    EXPECT_NE(text.find("\ngames 0: "), std::string::npos) << text;
    EXPECT_TRUE(player.games().empty());
  }
}

}  // namespace
