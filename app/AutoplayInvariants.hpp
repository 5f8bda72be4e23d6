#pragma once
// What must hold of the battle after every frame, whatever was pressed and in whatever
// order. Each check says what broke, in words, or nothing; none changes the game.
//
// - The board: every piece in the board array is active, sits in one cell only, hangs
//   from the board, is not the launcher's bullet and is handed out by its pool. While the
//   battle is idle (waiting for the start tap or a shot, or paused from there, with no
//   merge queued) every piece also rests at its cell's place: shots and merges move
//   pieces only while the battle processes them.
// - The pools: no object both handed out and ready, none listed twice, every ready one
//   inactive.
// - The time scale is 0 only while the pause dialog or the level panel shows.
// - The battle can always move on (StuckWatch).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.hpp"

namespace engine {
class GameObject;
}

class BattleCtrl;
class PoolCtrl;

namespace app {

std::optional<std::string> CheckTimeScale(const engine::World& world);

// The battle must never sit where nothing can move it on. It can move on while it
// waits for a tap or a shot on an open board, while the topmost dialog shows a button
// that goes on with the game (RESUME, CONTINUE, OK, PLAY, No thanks, PLAY AGAIN...;
// RESTART and HOME of the pause dialog abandon the game and do not count), and while
// something it is doing, a shot or a merge chain, still changes the battle: its state,
// score, bullet, board or queue of merges, or the dialogs showing. Fifteen seconds of
// frames (unscaled time) with none of these is a battle that cannot be left.
class StuckWatch {
 public:
  static constexpr double kStuckSeconds = 15;

  // After every frame.
  std::optional<std::string> AfterFrame(const engine::World& world);

 private:
  std::uint64_t lastLook_ = 0;
  double stillSeconds_ = 0;
};

// All of the above, after every frame. The checks keep their working lists between
// frames, so checking costs no allocation once warmed up (a report does), and look at
// the pools' lists in full only in frames in which those lists changed.
class BattleInvariants {
 public:
  std::optional<std::string> AfterFrame(const engine::World& world);

  std::optional<std::string> CheckPools(const PoolCtrl& pools);
  // Uses what the last CheckPools of these pools found handed out.
  std::optional<std::string> CheckBoard(const BattleCtrl& battle);

 private:
  // A cheap print of every pool's lists, to tell a frame that changed them.
  std::uint64_t PrintOf(const PoolCtrl& pools) const;
  std::optional<std::string> CheckPoolLists(const PoolCtrl& pools);

  StuckWatch stuck_;
  const PoolCtrl* checkedPools_ = nullptr;  // compared only
  std::uint64_t checkedPrint_ = 0;
  std::vector<const engine::GameObject*> handedOut_;  // sorted, of every pool
  std::vector<const engine::GameObject*> listed_;
};

}  // namespace app
