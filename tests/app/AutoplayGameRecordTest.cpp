/*
 * Checks the text of PrintGameLine and PrintSummaryLine and the figures of Summarize against
 * values worked out by hand. Records are filled by position: score, shots, merges, highest block,
 * continues, frames, end. A field moved in GameRecord therefore shifts the literals here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayGameRecord.hpp"

namespace {

using app::GameEnd;
using app::GameRecord;

std::string GameLine(int number, const GameRecord& game) {
  std::ostringstream out;
  app::PrintGameLine(out, number, game);
  return out.str();
}

TEST(AutoplayGameRecordTest, OneLinePerGameWithTheUnusualPartsOnlyWhenTheyHappened) {
  struct Case {
    GameRecord game;
    int number;
    std::string line;
  };
  // The first game has neither unusual part, the second has continues above zero, the third ended
  // as GameEnd::Left.
  const Case cases[] = {
      {{4212, 63, 41, 256, 0, 5120, GameEnd::FinalPanel},
       1,
       "game 1: score 4212, shots 63, merges 41, highest 256, frames 5120\n"},
      {{9000, 120, 90, 1024, 2, 12000, GameEnd::FinalPanel},
       7,
       "game 7: score 9000, shots 120, merges 90, highest 1024, frames 12000, continues 2\n"},
      {{300, 9, 4, 64, 0, 700, GameEnd::Left},
       2,
       "game 2: score 300, shots 9, merges 4, highest 64, frames 700, left before the end\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameLine(c.number, c.game), c.line);
}

TEST(AutoplayGameRecordTest, SummaryOverTheGames) {
  const std::vector<GameRecord> games = {
      {1000, 20, 10, 128, 0, 3000, GameEnd::FinalPanel},
      {3001, 41, 30, 1024, 1, 7000, GameEnd::FinalPanel},
      {500, 10, 5, 256, 0, 1000, GameEnd::Left},
  };
  // The game that was left counts in the means as well: 4501 / 3 prints as 1500.3 and 71 / 3 as
  // 23.7.
  const app::AutoplaySummary summary = app::Summarize(games);
  EXPECT_EQ(summary.games, 3);
  EXPECT_DOUBLE_EQ(summary.meanScore, 4501.0 / 3);
  EXPECT_EQ(summary.bestScore, 3001);
  EXPECT_DOUBLE_EQ(summary.meanShots, 71.0 / 3);
  EXPECT_EQ(summary.highestBlock, 1024);
  EXPECT_EQ(summary.totalFrames, 11000);
  EXPECT_EQ(summary.left, 1);

  std::ostringstream out;
  out << 2.25;  // the stream's own formatting survives the summary
  app::PrintSummaryLine(out, summary);
  // A one-decimal format left behind on the stream would shorten this second 2.25.
  out << 2.25;
  EXPECT_EQ(out.str(),
            "2.25games 3: mean score 1500.3, best 3001, mean shots 23.7, highest block 1024, frames 11000, "
            "1 left before the end\n2.25");
}

TEST(AutoplayGameRecordTest, NoGamesSummariseToZeros) {
  std::ostringstream out;
  // With no games there is nothing to divide by, and the means must still print as 0.0.
  app::PrintSummaryLine(out, app::Summarize({}));
  EXPECT_EQ(out.str(), "games 0: mean score 0.0, best 0, mean shots 0.0, highest block 0, frames 0\n");
}

}  // namespace
