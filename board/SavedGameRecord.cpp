/*
 * Turns a SavedGame into compact JSON text and checks such text on its way back. ReadSavedGame
 * first refuses text that is unfit to parse, then hands the parsed object to ReadRecord, which
 * reads the plain members, the blocks and last the pending shot. One Reader passes through these
 * steps and carries the first problem found; a failing step returns false, which stops the chain
 * of checks. The game is filled in a local and handed out only when the whole record has passed.
 */
#include "board/SavedGameRecord.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/store/JsonNesting.hpp"

namespace {

using Json = nlohmann::ordered_json;

// Reading stops at the first fault; the fault is the sentence for the log.
struct Reader {
  std::string problem;

  // Returns false so that a check can record its sentence and fail in one return statement.
  bool Fail(std::string text) {
    if (problem.empty()) problem = std::move(text);
    return false;
  }

  // A number where one belongs; a missing member reads as def.
  bool Number(const Json& object, const char* key, double def, double& out) {
    const auto found = object.find(key);
    if (found == object.end()) {
      out = def;
      return true;
    }
    if (!found->is_number()) return Fail(std::string("\"") + key + "\" is not a number");
    out = found->get<double>();
    if (!std::isfinite(out)) return Fail(std::string("\"") + key + "\" is not finite");
    return true;
  }

  // Reads through a double, so 8.0 passes as 8 while 8.5 is refused. The range is tested before
  // the cast, because converting a double that int cannot hold is undefined. A missing member
  // becomes 0 and is still tested: a numbered block without "curNumber" fails, since 0 is below
  // its minimum of 2.
  bool Whole(const Json& object, const char* key, int min, int max, int& out) {
    double value = 0;
    if (!Number(object, key, 0, value)) return false;
    if (value != std::floor(value) || value < min || value > max) {
      return Fail(std::string("\"") + key + "\" is out of range");
    }
    out = static_cast<int>(value);
    return true;
  }

  bool Float(const Json& object, const char* key, float& out) {
    double value = 0;
    if (!Number(object, key, 0, value)) return false;
    // Tested while still a double: 1e39 is finite there but beyond the largest float, and
    // narrowing it would be undefined.
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
      return Fail(std::string("\"") + key + "\" is too large");
    }
    out = static_cast<float>(value);
    return true;
  }

  bool Bool(const Json& object, const char* key, bool& out) {
    const auto found = object.find(key);
    if (found == object.end()) {
      out = false;
      return true;
    }
    if (!found->is_boolean()) return Fail(std::string("\"") + key + "\" is not true or false");
    out = found->get<bool>();
    return true;
  }

  // Row and column come out within the board, so callers index the occupancy table with them
  // without another test.
  bool Cell(const Json& object, int& row, int& col) {
    return Whole(object, "row", 0, SavedGame::RowCount - 1, row) &&
           Whole(object, "col", 0, SavedGame::ColCount - 1, col);
  }
};

// A power of two has a single bit set, so clearing its lowest bit leaves 0: 8 & 7 is 0, but 12 &
// 11 is 8. The lower bound is needed as well, because 0 and 1 would pass the bit test.
bool IsBlockValue(int value) {
  return value >= SavedGame::MinBlockValue && value <= SavedGame::MaxBlockValue && (value & (value - 1)) == 0;
}

using Occupancy = std::array<std::array<const SavedBlock*, SavedGame::ColCount>, SavedGame::RowCount>;

bool ReadBlock(Reader& reader, const Json& element, SavedBlock& block) {
  if (!element.is_object()) return reader.Fail("an element of \"blocks\" is not an object");
  if (!reader.Cell(element, block.row, block.col) || !reader.Bool(element, "isCoin", block.isCoin))
    return false;
  // Decided before "curNumber" is looked at, so a coin is accepted whatever that member holds.
  if (block.isCoin) {
    // Written for coins too, but a coin's number means nothing when it comes back.
    block.curNumber = 0;
    return true;
  }
  if (!reader.Whole(element, "curNumber", SavedGame::MinBlockValue, SavedGame::MaxBlockValue,
                    block.curNumber)) {
    return false;
  }
  if (!IsBlockValue(block.curNumber)) return reader.Fail("a block's \"curNumber\" is not a power of two");
  return true;
}

bool ReadBlocks(Reader& reader, const Json& record, SavedGame& game, Occupancy& cells) {
  const auto found = record.find("blocks");
  if (found == record.end()) return true;
  if (!found->is_array()) return reader.Fail("\"blocks\" is not a list");
  game.blocks.reserve(found->size());
  for (const Json& element : *found) {
    SavedBlock block;
    if (!ReadBlock(reader, element, block)) return false;
    game.blocks.push_back(block);
  }
  // Filled after the list is complete: pointers into it stay valid from here on.
  for (const SavedBlock& block : game.blocks) {
    // A reference to the table's entry, so the assignment below marks the cell as taken for the
    // blocks that follow.
    const SavedBlock*& cell = cells[static_cast<std::size_t>(block.row)][static_cast<std::size_t>(block.col)];
    if (cell != nullptr) return reader.Fail("two pieces share a cell");
    cell = &block;
  }
  return true;
}

// Must run after ReadBlocks, which fills the table this looks the cell up in. A missing or null
// member leaves shootedBullet unset and counts as success.
bool ReadPendingShot(Reader& reader, const Json& record, SavedGame& game, const Occupancy& cells) {
  const auto found = record.find("shootedBullet");
  if (found == record.end() || found->is_null()) return true;
  if (!found->is_object()) return reader.Fail("\"shootedBullet\" is not a cell");
  int row = 0, col = 0;
  if (!reader.Cell(*found, row, col)) return false;
  const SavedBlock* cell = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  if (cell == nullptr || cell->isCoin) return reader.Fail("\"shootedBullet\" names no numbered block");
  game.shootedBullet = BlockCoor(row, col);
  return true;
}

bool ReadRecord(Reader& reader, const Json& record, SavedGame& game) {
  constexpr int kMaxInt = std::numeric_limits<int>::max();
  if (!reader.Whole(record, "score", 0, kMaxInt, game.score) ||
      !reader.Float(record, "boardPos", game.boardPos) ||
      !reader.Float(record, "boardMoveDownSpeed", game.boardMoveDownSpeed) ||
      !reader.Whole(record, "congratsNum", 0, kMaxInt, game.congratsNum) ||
      !reader.Bool(record, "didUseContinue", game.didUseContinue) ||
      !reader.Whole(record, "curBulletVal", 0, SavedGame::MaxBlockValue, game.curBulletVal)) {
    return false;
  }
  // The range test above lets through 0, 1 and values such as 6. Here 0 stays valid as an empty
  // launcher, and the others are refused.
  if (game.curBulletVal != 0 && !IsBlockValue(game.curBulletVal)) {
    return reader.Fail("\"curBulletVal\" is not a power of two from 2 to 2^30");
  }
  // The braces set each entry to null, which ReadBlocks takes to mean a free cell.
  Occupancy cells{};
  return ReadBlocks(reader, record, game, cells) && ReadPendingShot(reader, record, game, cells);
}

}  // namespace

nlohmann::ordered_json SavedGameToJson(const SavedGame& game) {
  // An ordered_json object keeps its members in the order they are added, so the order of these
  // assignments is the order in the stored text.
  Json record = Json::object();
  record["score"] = game.score;
  record["boardPos"] = game.boardPos;
  record["boardMoveDownSpeed"] = game.boardMoveDownSpeed;
  record["congratsNum"] = game.congratsNum;
  record["didUseContinue"] = game.didUseContinue;
  record["curBulletVal"] = game.curBulletVal;
  Json blocks = Json::array();
  for (const SavedBlock& block : game.blocks) {
    Json element = Json::object();
    element["row"] = block.row;
    element["col"] = block.col;
    element["isCoin"] = block.isCoin;
    element["curNumber"] = block.curNumber;
    blocks.push_back(std::move(element));
  }
  record["blocks"] = std::move(blocks);
  if (game.shootedBullet) {
    record["shootedBullet"] = Json{{"row", game.shootedBullet->row}, {"col", game.shootedBullet->col}};
  } else {
    // Written as null rather than left out, so the member is present in each record;
    // ReadPendingShot reads null as no shot.
    record["shootedBullet"] = nullptr;
  }
  return record;
}

std::string SavedGameToText(const SavedGame& game) { return SavedGameToJson(game).dump(); }

SavedGameReading ReadSavedGame(std::string_view text) {
  SavedGameReading reading;
  if (text.empty()) return reading;
  // The JSON parser stops at a NUL byte; whatever hides behind one is not a record.
  if (text.find('\0') != std::string_view::npos) {
    reading.problem = "the stored text is not JSON";
    return reading;
  }
  if (!engine::JsonNestsWithin(text)) {
    reading.problem =
        "the stored text nests deeper than " + std::to_string(engine::kMaxJsonNesting) + " levels";
    return reading;
  }
  // The last argument turns parse exceptions off: malformed text yields a discarded value, which
  // the next test catches.
  const Json record = Json::parse(text.begin(), text.end(), nullptr, false);
  if (record.is_discarded()) {
    reading.problem = "the stored text is not JSON";
    return reading;
  }
  if (!record.is_object()) {
    reading.problem = record.is_null() ? "the stored record is null" : "the stored record is not an object";
    return reading;
  }
  Reader reader;
  SavedGame game;
  if (!ReadRecord(reader, record, game)) {
    reading.problem = reader.problem;
    return reading;
  }
  reading.game = std::move(game);
  return reading;
}
