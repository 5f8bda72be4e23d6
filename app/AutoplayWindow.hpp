#pragma once
// Autoplay in a window or a browser page: the player at a pace a person can watch, run
// before every frame. A freeze stops the game with its report on standard error and
// the frozen status (kAutoplayFrozen), as a headless run does.

#include <cstdint>
#include <optional>

#include "app/WindowHost.hpp"

namespace app {

// The hook for WindowOptions::beforeFrame; it owns its player. `seed` goes into the report.
decltype(WindowOptions::beforeFrame) WatchableAutoplay(std::uint64_t seed);

}  // namespace app
