#pragma once
// Tells when the battle has stopped for good: nothing to press and no score for ten
// seconds of frames, longer than any shot and any merge chain, which scores at every
// step. A battle that gets there is a fault of the game (say, a dialog that brings back
// a state another dialog has replaced meanwhile); the player reports it and stops.

#include "app/AutoplaySituation.hpp"

namespace app {

class FreezeWatch {
 public:
  static constexpr int FrozenFrames = 600;

  // Once before every frame.
  void Observe(Situation situation, int score);
  bool frozen() const { return stillFrames_ >= FrozenFrames; }

 private:
  int stillFrames_ = 0;
  int lastScore_ = 0;
};

}  // namespace app
