#pragma once
// Whole games of autoplay on the headless host, as fast as the machine runs them:
// a store in memory, the fixed frame step, the game booted as on a device, and no
// picture (nothing looks at it, and drawing is most of the cost of a frame).
//
// After every frame the battle's invariants are checked (AutoplayInvariants). A run
// ends at the first thing that goes wrong, with a report (AutoplayReport) and its own
// exit status:
//   0  every game ended
//   1  a game went on past the frame limit (stuck)
//   3  the battle froze: nothing to press and nothing happening (AutoplayFreezeWatch)
//   4  an invariant of the battle broke

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/ScreenSize.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "scenes/GameAssets.hpp"

namespace app {

class AutoplayPlayer;

// A game that has not ended after this many frames is taken to be stuck.
inline constexpr std::int64_t kAutoplayStuckFrames = 200'000;

inline constexpr int kAutoplayStuck = 1;
inline constexpr int kAutoplayFrozen = 3;
inline constexpr int kAutoplayBroken = 4;

struct AutoplayRun {
  int games = 1;
  std::int64_t stuckFrames = kAutoplayStuckFrames;
};

// The game booting on a headless host. The host goes first: its screens point into
// the assets.
struct HeadlessGame {
  std::unique_ptr<GameAssets> assets;
  std::unique_ptr<engine::HeadlessHost> host;
};

// Every random stream of the host starts from `seed`, or from a seed drawn from the
// system's entropy when there is none (the host's seed() tells which). The store lives
// in `dataFolder`, in memory when it is empty; the caller has claimed the folder.
HeadlessGame BootHeadlessGame(std::optional<std::uint64_t> seed, ScreenSize screen = {},
                              const std::filesystem::path& dataFolder = {});

// Runs frames with the player until it has recorded `run.games` games in all, printing
// a line per game as it ends and a summary line, or a report of what went wrong, and
// returns the exit status above. A report names the host's seed, to play the run again.
int PlayAndReport(engine::HeadlessHost& host, AutoplayPlayer& player, const AutoplayRun& run,
                  std::ostream& out);

// Boots the game and plays `games` games with a player at headless pace; with `chaos`
// the player also makes unexpected moves (AutoplayChaos), from a stream derived from
// the run's seed (`seed`, or one from the system's entropy). However the games end, the
// game then quits the normal way, so a store in `dataFolder` keeps what they left.
int RunAutoplayHeadless(int games, std::optional<std::uint64_t> seed, bool chaos, std::ostream& out,
                        ScreenSize screen = {}, const std::filesystem::path& dataFolder = {});

}  // namespace app
