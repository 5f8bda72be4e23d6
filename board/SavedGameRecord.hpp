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
// anything: a record that no game could have written is refused as a whole. Reading
// takes one pass over the text and builds no JSON tree: its time and memory follow the
// length of the text, however many members or elements it holds. This file knows
// nothing of the battle itself; the controller turns a record into a board, and
// BattleSavedGame.cpp holds the ranges below to the battle's own constants.

#include <cstddef>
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

  // A full board writes about 5 KB; no game comes near this. Longer text is refused
  // unparsed, so a store damaged into megabytes costs a start one look at its nesting.
  static constexpr std::size_t MaxTextBytes = 64 * 1024;

  // What play leaves in a record. The board sinks at 0.30 to 0.33 units a second as the
  // score grows, at 0.38 after the first congratulation and 0.46 after any later one.
  static constexpr float MinBoardMoveDownSpeed = 0.30f;
  static constexpr float MaxBoardMoveDownSpeed = 0.46f;
  // The board hangs at most at its starting height, and play goes on until the deepest
  // thing on it reaches the launcher: for an empty board, the row of tiles above its
  // top row, with the board at -15.71. The game-over test runs while the
  // player aims, so the board may sink a little further during the last frame, a shot's
  // flight and its merges; a row's height below covers that. Above, the slack only
  // covers a height typed with fewer digits than the writer gives.
  static constexpr float HighestBoardPos = 1.48f;
  static constexpr float LowestBoardPos = -15.71f;
  static constexpr float BoardPosSlackAbove = 0.01f;
  static constexpr float BoardPosSlackBelow = 2.44f;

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
  // The values, keys and brackets the parser handed to the reader: a measure of the work
  // of a reading that does not depend on the clock. 0 when the text was refused unread.
  std::size_t parserEvents = 0;
};

// Never throws, whatever the bytes. Missing members read as 0, false, an empty list or
// no pending shot; any JSON number is accepted where a number belongs, as long as it
// is finite and, for the whole-number members, whole and in range. A member named
// twice reads as its later value (an unsound earlier one may refuse the record all the
// same). Unknown members are skipped. Refused: text with a NUL byte, text nesting deeper than
// engine::kMaxJsonNesting levels (measured before anything is parsed) or longer than
// SavedGame::MaxTextBytes, text that is not JSON or not an object, members of the
// wrong kind, rows outside 0 to 19, columns outside 0 to 4, two pieces in one cell,
// block or bullet values that are not powers of two from 2 to 2^30, negative scores or
// counts, floats too large for a float, a board height or sinking speed that play never
// gives (a missing speed included), and a pending shot whose cell holds no numbered
// block. Reading stops at the first fault.
SavedGameReading ReadSavedGame(std::string_view text);
