#pragma once
// The battle must never sit where nothing can move it on. It can move on while it
// waits for a tap or a shot on an open board, while the topmost dialog shows a button
// that goes on with the game (RESUME, CONTINUE, OK, PLAY, No thanks, PLAY AGAIN...;
// RESTART and HOME of the pause dialog abandon the game and do not count), and while
// something it is doing, a shot or a merge chain, still changes the battle: its state,
// score, bullet, board or queue of merges, or the dialogs showing. Fifteen seconds of
// frames (unscaled time) with none of these is a battle that cannot be left.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "app/AutoplaySituation.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/World.hpp"

namespace app {

// What the watch compares from frame to frame: the battle's state, score, bullet and
// queue of merges, the dialog showing, and every cell of the board with its number.
// Kept whole rather than hashed: comparing it costs less than folding it into a number.
struct BattleLook {
  static constexpr std::size_t kCells = BattleCtrl::MaxRowNum * BattleCtrl::ColNum;

  GameSate state{};
  GameSate prevState{};
  int score = 0;
  const BlockCtrl* bullet = nullptr;
  std::size_t mergesQueued = 0;
  Situation situation = Situation::NoBattle;
  const engine::GameObject* dialog = nullptr;
  std::array<const BlockCtrl*, kCells> cells{};
  std::array<int, kCells> numbers{};
};

class StuckWatch {
 public:
  static constexpr double kStuckSeconds = 15;

  // After every frame.
  std::optional<std::string> AfterFrame(const engine::World& world);

 private:
  BattleLook lastLook_;
  bool looked_ = false;  // lastLook_ holds a look
  double stillSeconds_ = 0;
};

}  // namespace app
