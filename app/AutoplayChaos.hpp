#pragma once
// The unexpected player: at random moments, instead of playing on, it presses any
// button it can see (whatever dialog shows: pause, resume, restart, home, boosters,
// continue, no thanks, the level panel's), presses the back key, or sends the app to
// the background and brings it back at once, as a host does when the window hides and
// shows again with no frame in between.
//
// Its choices come from a random stream of its own, derived from the game's seed, so
// that they draw nothing from the game's random source: the game's own draws change
// only through what the presses make happen.

#include <cstdint>
#include <string>
#include <vector>

#include "app/AutoplayTargets.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"

namespace app {

struct ChaosMove {
  enum class Kind { None, Press, BackKey, Background };
  Kind kind = Kind::None;
  engine::Vec2 point;                          // Press: where
  const engine::GameObject* button = nullptr;  // Press: what, for the journal only
};

class AutoplayChaos {
 public:
  // About one move every second and a half of frames at 60 a second.
  static constexpr int kOneMoveIn = 90;

  explicit AutoplayChaos(std::uint64_t gameSeed);

  // Once before each frame in which the finger is free: a move, or None to play on.
  ChaosMove Pick(const engine::World& world);

 private:
  ChaosMove PickPress(const engine::World& world);

  engine::RandomSource random_;
  std::vector<VisibleButton> buttons_;  // kept between picks for its storage
};

}  // namespace app
