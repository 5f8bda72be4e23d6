#pragma once
// The report of a game that went wrong under the autoplay player: which game, which
// frame, the seed to run it again, what went wrong, what the battle looked like and
// what the player saw and did just before.
//
//   game 11 froze at frame 123456 (seed 1): busy for 600 frames with the score at 9120
//     battle: state ProcessingInput (a pause returns to Pause), score 9120, bullet 16, ...
//     last events, oldest first:
//       frame 123001: shoots column 2 (bullet 8)
//       ...

#include <cstdint>
#include <ostream>
#include <string>

#include "app/AutoplayJournal.hpp"
#include "engine/core/World.hpp"

namespace app {

struct FailureReport {
  int game = 0;             // the number of the game in progress
  std::uint64_t frame = 0;  // frames run when it was seen
  std::uint64_t seed = 0;   // the run's: every random stream started from it
  bool chaos = false;
  const char* verb = "failed";  // "froze", "broke an invariant"
  std::string what;
};

// One line: the battle's state (and the one a pause returns to), score, bullet, board,
// time scale, the dialogs showing topmost first; or that there is no battle screen.
void DescribeBattle(std::ostream& out, const engine::World& world);

void PrintFailure(std::ostream& out, const FailureReport& report, const engine::World& world,
                  const AutoplayJournal& journal);

}  // namespace app
