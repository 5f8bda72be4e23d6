#pragma once
// What must hold of the battle after every frame, whatever was pressed and in whatever
// order. Each check says what broke, in words, or nothing; none changes the game.
//
// - The board: every piece in the board array is active, sits in one cell only, hangs
//   from the board, is not the launcher's bullet and is handed out by its pool. While the
//   battle is idle (waiting for the start tap or a shot, or paused from there, with no
//   merge queued) every piece also rests at its cell's place: shots and merges move
//   pieces only while the battle processes them.
// - The pools: no object both handed out and ready, none listed twice (by its pool or
//   by two pools), every ready one inactive (PoolWatch).
// - The time scale is 0 only while the pause dialog or the level panel shows.
// - The battle can always move on (StuckWatch).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayPoolWatch.hpp"
#include "app/AutoplayStuckWatch.hpp"
#include "engine/core/World.hpp"

namespace engine {
class GameObject;
}

class BattleCtrl;
class BlockCtrl;
class PoolCtrl;

namespace app {

std::optional<std::string> CheckTimeScale(const engine::World& world);

// All of the above, after every frame. The checks keep their working lists between
// frames, so checking costs no allocation once warmed up (a report does). The pools'
// lists are looked at again only where they changed (AutoplayPoolWatch says how, and
// how soon a change made behind a pool's back is found); the board, the time scale
// and the watch for a stuck battle look at everything in every frame.
class BattleInvariants {
 public:
  std::optional<std::string> AfterFrame(const engine::World& world);

  std::optional<std::string> CheckPools(const PoolCtrl& pools) { return pools_.Check(pools); }
  // Uses what the last CheckPools found handed out.
  std::optional<std::string> CheckBoard(const BattleCtrl& battle);

 private:
  std::optional<std::string> CheckPiece(const BattleCtrl& battle, const BlockCtrl& piece, int row, int col,
                                        bool atRest);
  // Counts the piece as met by this pass of CheckBoard; false when it met it already,
  // in another cell. Two live objects never share a slot.
  bool MeetOnce(const engine::GameObject& piece) {
    const std::size_t slot = piece.handle().slot;
    if (slot >= metInPass_.size()) metInPass_.resize(slot + 1);  // with the world's slots
    if (metInPass_[slot] == pass_) return false;
    metInPass_[slot] = pass_;
    return true;
  }

  StuckWatch stuck_;
  PoolWatch pools_;
  std::vector<std::uint64_t> metInPass_;  // by the world's slot of a piece
  std::uint64_t pass_ = 0;
};

}  // namespace app
