#pragma once
// What must hold for any bytes handed to the two readers of files from disk: the
// preferences file and the saved game. The fuzz targets abort when a check reports a
// fault; the corpus test runs the same checks over the files kept in fuzz/corpus.
//
// A check never catches: a reader that throws lets the exception out to the caller.

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "board/SavedGameRecord.hpp"
#include "engine/store/PreferenceFormat.hpp"

namespace reader_checks {

struct Outcome {
  bool accepted = false;
  std::string fault;  // empty when every property held
};

// Decoded preferences written out again must decode to the same values, with nothing
// skipped the second time.
inline Outcome CheckPreferences(std::string_view bytes) {
  Outcome outcome;
  const std::optional<engine::DecodedPreferences> decoded = engine::DecodePreferences(bytes);
  if (!decoded.has_value()) return outcome;
  outcome.accepted = true;
  const std::string encoded = engine::EncodePreferences(decoded->values);
  const std::optional<engine::DecodedPreferences> again = engine::DecodePreferences(encoded);
  if (!again.has_value()) {
    outcome.fault = "the encoded values are refused: " + encoded;
  } else if (again->values != decoded->values) {
    outcome.fault = "the values change on a round trip: " + encoded;
  } else if (again->skippedEntries != 0) {
    outcome.fault = "the encoded values have skipped entries: " + encoded;
  }
  return outcome;
}

inline bool IsBlockValue(std::int64_t value) {
  if (value < SavedGame::MinBlockValue || value > SavedGame::MaxBlockValue) return false;
  return (value & (value - 1)) == 0;
}

// Floats compare by value and by sign, so 0 and -0 count as different.
inline bool SameFloat(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

// Empty when the game is one the battle can be built from.
inline std::string ProblemOf(const SavedGame& game) {
  if (game.score < 0) return "negative score";
  if (game.congratsNum < 0) return "negative congratsNum";
  if (!std::isfinite(game.boardPos)) return "boardPos is not finite";
  if (!std::isfinite(game.boardMoveDownSpeed)) return "boardMoveDownSpeed is not finite";
  // Play keeps the board between its start and a little below where an empty board ends,
  // and sinks it at one of its speeds; anything else leaves a battle that cannot go on.
  if (!(game.boardPos >= SavedGame::LowestBoardPos - SavedGame::BoardPosSlackBelow &&
        game.boardPos <= SavedGame::HighestBoardPos + SavedGame::BoardPosSlackAbove)) {
    return "boardPos " + std::to_string(game.boardPos) + " is outside play";
  }
  if (!(game.boardMoveDownSpeed >= SavedGame::MinBoardMoveDownSpeed &&
        game.boardMoveDownSpeed <= SavedGame::MaxBoardMoveDownSpeed)) {
    return "boardMoveDownSpeed " + std::to_string(game.boardMoveDownSpeed) + " is not a speed of play";
  }
  if (game.curBulletVal != 0 && !IsBlockValue(game.curBulletVal)) {
    return "curBulletVal " + std::to_string(game.curBulletVal);
  }
  std::set<std::pair<int, int>> taken;
  for (const SavedBlock& block : game.blocks) {
    const std::string cell = "(" + std::to_string(block.row) + "," + std::to_string(block.col) + ")";
    if (block.row < 0 || block.row >= SavedGame::RowCount || block.col < 0 ||
        block.col >= SavedGame::ColCount) {
      return "block outside the board at " + cell;
    }
    if (!taken.insert({block.row, block.col}).second) return "two blocks at " + cell;
    if (!block.isCoin && !IsBlockValue(block.curNumber)) {
      return "block value " + std::to_string(block.curNumber) + " at " + cell;
    }
  }
  if (game.shootedBullet.has_value()) {
    const BlockCoor shot = *game.shootedBullet;
    bool onNumber = false;
    for (const SavedBlock& block : game.blocks) {
      if (block.row == shot.row && block.col == shot.col) onNumber = !block.isCoin;
    }
    if (!onNumber) return "pending shot names a cell without a numbered block";
  }
  return "";
}

// Empty when the two games hold the same record; a coin's number is never read back,
// so it is not compared.
inline std::string DifferenceOf(const SavedGame& a, const SavedGame& b) {
  if (a.score != b.score) return "score";
  if (!SameFloat(a.boardPos, b.boardPos)) return "boardPos";
  if (!SameFloat(a.boardMoveDownSpeed, b.boardMoveDownSpeed)) return "boardMoveDownSpeed";
  if (a.congratsNum != b.congratsNum) return "congratsNum";
  if (a.didUseContinue != b.didUseContinue) return "didUseContinue";
  if (a.curBulletVal != b.curBulletVal) return "curBulletVal";
  if (a.blocks.size() != b.blocks.size()) return "block count";
  for (std::size_t i = 0; i < a.blocks.size(); ++i) {
    const SavedBlock& x = a.blocks[i];
    const SavedBlock& y = b.blocks[i];
    if (x.row != y.row || x.col != y.col || x.isCoin != y.isCoin) return "block " + std::to_string(i);
    if (!x.isCoin && x.curNumber != y.curNumber) return "value of block " + std::to_string(i);
  }
  if (a.shootedBullet != b.shootedBullet) return "shootedBullet";
  return "";
}

// A game that is read must be valid and read back the same from what the game writes.
inline Outcome CheckSavedGame(std::string_view bytes) {
  Outcome outcome;
  const SavedGameReading reading = ReadSavedGame(bytes);
  if (!reading.game.has_value()) {
    if (reading.problem.empty() && !bytes.empty()) outcome.fault = "refused without a problem to log";
    return outcome;
  }
  outcome.accepted = true;
  if (const std::string problem = ProblemOf(*reading.game); !problem.empty()) {
    outcome.fault = "accepted an invalid game: " + problem;
    return outcome;
  }
  const std::string written = SavedGameToJson(*reading.game).dump();
  const SavedGameReading again = ReadSavedGame(written);
  if (!again.game.has_value()) {
    outcome.fault = "refuses what it wrote (" + again.problem + "): " + written;
  } else if (const std::string difference = DifferenceOf(*reading.game, *again.game); !difference.empty()) {
    outcome.fault = difference + " changes on a round trip: " + written;
  }
  return outcome;
}

}  // namespace reader_checks
