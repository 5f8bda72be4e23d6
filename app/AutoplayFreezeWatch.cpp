#include "app/AutoplayFreezeWatch.hpp"

namespace app {

// Counts the busy frames since the score last changed, that frame included.
void FreezeWatch::Observe(Situation situation, int score) {
  if (situation != Situation::Busy) {
    stillFrames_ = 0;
  } else {
    stillFrames_ = score == lastScore_ ? stillFrames_ + 1 : 1;
  }
  lastScore_ = score;
}

}  // namespace app
