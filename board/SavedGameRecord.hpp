#pragma once
// The record of a game in progress, kept while the app is away. It is JSON text, one
// compact object with its members in this order:
//
//   {"score":16,"boardPos":1.48,"boardMoveDownSpeed":0.3,"congratsNum":0,
//    "didUseContinue":false,"curBulletVal":8,
//    "blocks":[{"row":0,"col":1,"isCoin":false,"curNumber":16}],
//    "shootedBullet":null}
//
// "blocks" lists the occupied cells, rows 0 to 19 and within a row columns 0 to 4;
// "shootedBullet" names the cell of a landed shot whose merges are still to come.
// Floats are written with every digit they need to read back to the same float.
//
// The text comes from disk, so reading checks everything before the battle touches
// anything: a record that no game could have written is refused as a whole. This file
// knows nothing of the battle itself; the controller turns a record into a board.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BlockCoor.hpp"

struct SavedBlock {
  int row = 0;
  int col = 0;
  bool isCoin = false;
  int curNumber = 0;  // a coin's number is written but never read back
};

struct SavedGame {
  static constexpr int RowCount = 20;
  static constexpr int ColCount = 5;
  static constexpr int MinBlockValue = 2;
  static constexpr int MaxBlockValue = 1 << 30;

  int score = 0;
  float boardPos = 0;
  float boardMoveDownSpeed = 0;
  int congratsNum = 0;
  bool didUseContinue = false;
  int curBulletVal = 0;  // 0: no bullet in the launcher
  std::vector<SavedBlock> blocks;
  std::optional<BlockCoor> shootedBullet;
};

// The record as a JSON tree, members in the order above (include <nlohmann/json.hpp>
// to use it), and as the compact text that is stored.
nlohmann::ordered_json SavedGameToJson(const SavedGame& game);
std::string SavedGameToText(const SavedGame& game);

struct SavedGameReading {
  std::optional<SavedGame> game;  // set when the text holds a record to restore
  // Why there is none; empty when the text was empty (no saved game), which is not
  // a fault. Otherwise one short sentence for the log.
  std::string problem;
};

// Never throws, whatever the bytes. Missing members read as 0, false, an empty list or
// no pending shot; any JSON number is accepted where a number belongs, as long as it
// is finite and, for the whole-number members, whole and in range. Refused: text that
// is not JSON or not an object, text nesting deeper than engine::kMaxJsonNesting
// levels (measured before anything is parsed), members of the wrong kind, rows outside 0 to 19,
// columns outside 0 to 4, two pieces in one cell, block or bullet values that are not
// powers of two from 2 to 2^30, negative scores or counts, floats too large for a
// float, and a pending shot whose cell holds no numbered block.
SavedGameReading ReadSavedGame(std::string_view text);
