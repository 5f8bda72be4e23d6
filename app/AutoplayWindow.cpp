/*
 * Wraps an AutoplayPlayer in a before-frame hook: nothing returned lets the game go on, a status
 * ends it.
 */
#include "app/AutoplayWindow.hpp"

#include <iostream>
#include <memory>

#include "app/Autoplay.hpp"
#include "app/AutoplayHeadless.hpp"
#include "app/AutoplayReport.hpp"

namespace app {

decltype(WindowOptions::beforeFrame) WatchableAutoplay(std::uint64_t seed) {
  // The lambda holds the player by shared pointer, so copies of the hook drive the same player and
  // keep it alive.
  auto player = std::make_shared<AutoplayPlayer>(AutoplayPace::Watchable());
  return [player, seed](engine::World& world) -> std::optional<int> {
    player->BeforeFrame(world);
    if (!player->failure()) return std::nullopt;
    PrintFailure(std::cerr, player->Report(world, seed, "froze", *player->failure()), world,
                 player->journal());
    return kAutoplayFrozen;
  };
}

}  // namespace app
