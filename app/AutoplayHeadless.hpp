#pragma once
// Whole games of autoplay on the headless host, as fast as the machine runs them:
// a store in memory, the fixed frame step, the game booted as on a device.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/headless/HeadlessHost.hpp"
#include "scenes/GameAssets.hpp"

namespace app {

class AutoplayPlayer;

// A game that has not ended after this many frames is taken to be stuck.
inline constexpr std::int64_t kAutoplayStuckFrames = 200'000;

// The game booting on a headless host. The host goes first: its screens point into
// the assets.
struct HeadlessGame {
  std::unique_ptr<GameAssets> assets;
  std::unique_ptr<engine::HeadlessHost> host;
};

// A seed fixes the world's random source and the tween library's (camera shakes).
HeadlessGame BootHeadlessGame(std::optional<std::uint64_t> seed);

// Runs frames with the player until it has recorded `games` games in all, printing a
// line per game as it ends and a summary line. 0 when they all ended; 1 when one
// (counted from the end of the one before) went past `stuckFrames`, reported on `out`.
int PlayAndReport(engine::HeadlessHost& host, AutoplayPlayer& player, int games, std::ostream& out,
                  std::int64_t stuckFrames = kAutoplayStuckFrames);

// Boots the game and plays `games` games with a player at headless pace.
int RunAutoplayHeadless(int games, std::optional<std::uint64_t> seed, std::ostream& out);

}  // namespace app
