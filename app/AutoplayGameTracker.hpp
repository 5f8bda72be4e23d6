#pragma once
// Keeps the figures of the game being played by watching the battle before every
// frame, as an onlooker would: the score, the launcher, the board and the state. A
// battle screen not seen before is a new game (every restart builds a new one).

#include "app/AutoplayGameRecord.hpp"
#include "board/GameSate.hpp"
#include "engine/core/ObjectHandle.hpp"

class BattleCtrl;
class BlockCtrl;

namespace app {

class GameTracker {
 public:
  // Once before every frame; nullptr while there is no battle screen.
  void Observe(const BattleCtrl* battle);
  // A battle screen other than the one of the game in progress or just finished: the
  // next Observe begins a new game with it.
  bool IsNewScreen(const BattleCtrl* battle) const;
  // Ends the game in progress; nothing is counted until the next battle screen.
  GameRecord Finish(GameEnd end);

  // A game is being played and has not been finished yet.
  bool counting() const { return counting_; }
  const GameRecord& current() const { return game_; }

 private:
  void Begin(const BattleCtrl& battle);
  void Count(const BattleCtrl& battle);

  engine::ObjectHandle screen_;  // the battle object of the game in progress or just finished
  bool counting_ = false;
  GameRecord game_;
  const BlockCtrl* lastBullet_ = nullptr;  // compared only, never followed
  int lastScore_ = 0;
  GameSate lastState_ = GameSate::WaittingStart;
};

}  // namespace app
