// The saved-game reader on text nested far deeper than any record: refused with one
// sentence for the log, before a tree that deep is built.

#include <gtest/gtest.h>

#include <string>

#include "board/SavedGameRecord.hpp"
#include "tests/support/DeepJson.hpp"

namespace {

const std::string kTooDeep = "the stored text nests deeper than 32 levels";

TEST(SavedGameRecordTest, NestingBeyondTheLimitIsRefusedAndUpToItReadsAsAnyUnknownMember) {
  for (const deep_json::Case& c : deep_json::CasesInside(1)) {
    const SavedGameReading reading =
        ReadSavedGame(R"({"score":4,"boardMoveDownSpeed":0.3,"deep":)" +
                      deep_json::Nested(c.shape, c.levels) + R"(,"congratsNum":1})");
    ASSERT_EQ(reading.game.has_value(), c.withinLimit) << c.name << ": " << reading.problem;
    if (reading.game) {
      EXPECT_EQ(reading.game->score, 4) << c.name;
      EXPECT_EQ(reading.game->congratsNum, 1) << c.name;
    } else {
      EXPECT_EQ(reading.problem, kTooDeep) << c.name;
    }
  }
}

TEST(SavedGameRecordTest, DeepTextThatIsNotJsonEitherIsRefusedForItsDepth) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"opened and never closed", std::string(100000, '[')},
      {"deep inside the blocks", R"({"blocks":[)" + deep_json::Nested(deep_json::Shape::Objects, 100000)},
      {"closed with the wrong brackets", std::string(100000, '{') + std::string(100000, ']')},
  };
  for (const auto& c : cases) {
    const SavedGameReading reading = ReadSavedGame(c.text);
    EXPECT_FALSE(reading.game.has_value()) << c.name;
    EXPECT_EQ(reading.problem, kTooDeep) << c.name;
  }
}

}  // namespace
