// The saved-game reader on text a damaged or tampered store may hold: nested far deeper
// than any record, wider or longer than any, or with values play never gives. Each is
// refused with one sentence for the log, in time and memory that follow its length.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "board/SavedGameRecord.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/DeepJson.hpp"

namespace {

// Both tests compare the whole sentence, so changing the reader's wording or its limit means
// changing this too.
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
  // Each text breaks the JSON grammar as well, yet the depth must be the problem reported, not the
  // syntax.
  for (const auto& c : cases) {
    const SavedGameReading reading = ReadSavedGame(c.text);
    EXPECT_FALSE(reading.game.has_value()) << c.name;
    EXPECT_EQ(reading.problem, kTooDeep) << c.name;
  }
}

// A record as a game writes it, with `extra` members before its end.
std::string Record(const std::string& extra = "") {
  return R"({"score":16,"boardPos":1.48,"boardMoveDownSpeed":0.3,"congratsNum":0,"didUseContinue":false,)"
         R"("curBulletVal":8,"blocks":[{"row":0,"col":1,"isCoin":false,"curNumber":16}],)"
         R"("shootedBullet":null)" +
         extra + "}";
}

// `count` members the game does not know, 13 bytes each: ,"m0000001":0
std::string Members(int count) {
  std::string members;
  members.reserve(static_cast<std::size_t>(count) * 13);
  char member[24];
  for (int i = 0; i < count; ++i) {
    std::snprintf(member, sizeof member, ",\"m%07d\":0", i);
    members += member;
  }
  return members;
}

// `count` copies of `item` between commas.
std::string Repeated(const std::string& item, std::size_t count) {
  std::string list;
  list.reserve((item.size() + 1) * count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += ',';
    list += item;
  }
  return list;
}

// Text of about `bytes`, whatever `item` is: as many copies as fit around `around`.
std::size_t CopiesToFill(std::size_t bytes, std::size_t around, const std::string& item) {
  return (bytes - around) / (item.size() + 1);
}

// How much of the text the parser went through.
enum class Work {
  Unread,      // refused before the parser saw a byte
  StopsEarly,  // refused at a fault near the start, the rest unread
  ReadThrough  // read to the end
};

struct Hostile {
  std::string name;
  std::string text;
  std::string problem;  // the start of the reason for the log; empty: the record is read
  Work work;
  // The most the reading may hold at once, per byte of text (beyond a few KB of its
  // own); in all it may allocate twice that, as buffers grow. 0: nothing that grows with
  // the text. A JSON tree of the same text takes 4 to 30 times its length.
  double memoryPerByte;
};

constexpr std::size_t kLimit = SavedGame::MaxTextBytes;
constexpr std::size_t kOwnBytes = 4096;

std::vector<Hostile> HostileRecords() {
  const std::string list = R"({"boardMoveDownSpeed":0.3,"x":[)";
  const std::string block = R"({"row":0,"col":0,"isCoin":true})";
  const std::string blocks = R"({"boardMoveDownSpeed":0.3,"blocks":[)";
  const std::string tooLong = "the stored text is ";
  std::vector<Hostile> cases = {
      {"a hundred thousand members (1.3 MB)", "{" + Members(100000).substr(1) + "}", tooLong, Work::Unread,
       0},
      // The parser hands keys over in its own buffer: nothing is kept of them.
      {"members up to the length limit", Record(Members(4900)), "", Work::ReadThrough, 0},
      {"a hundred thousand levels", "{\"x\":" + deep_json::Nested(deep_json::Shape::Mixed, 100000) + "}",
       "the stored text nests deeper", Work::Unread, 0},
      {"three million empty lists (9 MB)", list + Repeated("[]", 3000000) + "]}", tooLong, Work::Unread, 0},
      {"twenty million empty lists (60 MB)", list + Repeated("[]", 20000000) + "]}", tooLong, Work::Unread,
       0},
      // The parser keeps the brackets and spaces since its last value for its messages.
      {"empty lists up to the length limit",
       list + Repeated("[]", CopiesToFill(kLimit, list.size() + 2, "[]")) + "]}", "", Work::ReadThrough, 2},
      // 16 bytes a block, kept until the list is found to share a cell.
      {"coins in one cell up to the length limit",
       blocks + Repeated(block, CopiesToFill(kLimit, blocks.size() + 2, block)) + "]}",
       "two pieces share a cell", Work::ReadThrough, 1},
      // The parser builds the text in a buffer of its own and keeps its bytes for its
      // messages besides, each growing by doubling.
      {"one text up to the length limit", Record(",\"note\":\"" + std::string(kLimit - 400, 'x') + "\""), "",
       Work::ReadThrough, 4},
      {"a height play never gives, then members up to the length limit",
       R"({"boardPos":1e6)" + Members(4900) + "}", "\"boardPos\" is 1e+06", Work::StopsEarly, 0},
  };
  // Spaces are JSON too: the longest record still read, and one byte more.
  std::string atTheLimit = Record();
  atTheLimit.insert(1, kLimit - atTheLimit.size(), ' ');
  cases.push_back({"a record padded to the length limit", atTheLimit, "", Work::ReadThrough, 2});
  cases.push_back({"one byte over the length limit", " " + atTheLimit, tooLong, Work::Unread, 0});
  return cases;
}

// The old reader built the whole tree before checking anything: a hundred thousand
// members took seconds at every start, three million empty lists hundreds of megabytes.
// Now what reading holds stays within a small multiple of the text, and the parser's own
// count of values, keys and brackets says how much of it was read.
TEST(SavedGameRecordTest, HostileTextIsReadInTimeAndMemoryThatFollowItsLength) {
  for (const Hostile& c : HostileRecords()) {
    SCOPED_TRACE(c.name);
    const std::size_t size = c.text.size();
    std::size_t bytes = 0, peak = 0;
    SavedGameReading reading;
    {
      const testing_support::AllocationCounter counter;
      reading = ReadSavedGame(c.text);
      bytes = counter.Bytes();
      peak = counter.PeakBytes();
    }
    if (c.problem.empty()) {
      EXPECT_TRUE(reading.game.has_value()) << reading.problem;
    } else {
      EXPECT_FALSE(reading.game.has_value());
      EXPECT_EQ(reading.problem.rfind(c.problem, 0), 0u) << reading.problem;
    }
    const double held = c.memoryPerByte * static_cast<double>(size);
    EXPECT_LE(static_cast<double>(peak), held + kOwnBytes) << size << " bytes of text";
    EXPECT_LE(static_cast<double>(bytes), 2 * held + kOwnBytes) << size << " bytes of text";
    switch (c.work) {
      case Work::Unread: EXPECT_EQ(reading.parserEvents, 0u); break;
      case Work::StopsEarly: EXPECT_LE(reading.parserEvents, 8u); break;
      // Every value, key and bracket takes a byte at least.
      case Work::ReadThrough:
        EXPECT_GT(reading.parserEvents, 8u);
        EXPECT_LE(reading.parserEvents, size);
        break;
    }
  }
}

// The edges of what play gives, as the game writes them: each edge reads, the next
// float beyond it does not. A board outside them waits for shots that never land or
// sinks off the screen; a speed outside them has the board rise or stand still.
TEST(SavedGameRecordTest, HeightsAndSpeedsReadUpToTheEdgesOfPlayAndNoFurther) {
  const float lowest = SavedGame::LowestBoardPos - SavedGame::BoardPosSlackBelow;
  const float highest = SavedGame::HighestBoardPos + SavedGame::BoardPosSlackAbove;
  const float slowest = SavedGame::MinBoardMoveDownSpeed;
  const float fastest = SavedGame::MaxBoardMoveDownSpeed;
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    float boardPos;
    float speed;
    const char* problem;  // empty: read
  } cases[] = {
      {"the lowest board", lowest, slowest, ""},
      {"below it", std::nextafter(lowest, -inf), slowest, "\"boardPos\""},
      {"the highest board", highest, fastest, ""},
      {"above it", std::nextafter(highest, inf), fastest, "\"boardPos\""},
      {"the slowest board", 0, slowest, ""},
      {"slower", 0, std::nextafter(slowest, 0.0f), "\"boardMoveDownSpeed\""},
      {"the fastest board", 0, fastest, ""},
      {"faster", 0, std::nextafter(fastest, inf), "\"boardMoveDownSpeed\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SavedGame game;
    game.boardPos = c.boardPos;
    game.boardMoveDownSpeed = c.speed;
    const SavedGameReading reading = ReadSavedGame(SavedGameToText(game));
    if (*c.problem == '\0') {
      ASSERT_TRUE(reading.game.has_value()) << reading.problem;
      EXPECT_EQ(reading.game->boardPos, c.boardPos);
      EXPECT_EQ(reading.game->boardMoveDownSpeed, c.speed);
    } else {
      EXPECT_FALSE(reading.game.has_value());
      EXPECT_EQ(reading.problem.rfind(c.problem, 0), 0u) << reading.problem;
    }
  }
}

// A member named twice counts with its later value, a list of blocks too: the cells of
// an earlier list are forgotten with it.
TEST(SavedGameRecordTest, ALaterMemberReplacesAnEarlierOne) {
  const SavedGameReading reading = ReadSavedGame(
      R"({"boardMoveDownSpeed":0.46,"blocks":[{"row":0,"col":0,"curNumber":2}],"score":4,)"
      R"("blocks":[{"row":0,"col":0,"curNumber":8},{"row":1,"col":0,"curNumber":4}],)"
      R"("shootedBullet":{"row":3,"col":4},"shootedBullet":{"row":1,"col":0},"boardMoveDownSpeed":0.3,"score":8})");
  ASSERT_TRUE(reading.game.has_value()) << reading.problem;
  EXPECT_EQ(reading.game->score, 8);
  EXPECT_EQ(reading.game->boardMoveDownSpeed, 0.3f);
  ASSERT_EQ(reading.game->blocks.size(), 2u);
  EXPECT_EQ(reading.game->blocks[0].curNumber, 8);
  EXPECT_EQ(reading.game->shootedBullet, BlockCoor(1, 0));
}

}  // namespace
