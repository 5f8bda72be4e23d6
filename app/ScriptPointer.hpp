#pragma once
// Where a script's pointer lands on the screen: world points through the main camera,
// and buttons by the name of their object.

#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/core/World.hpp"

namespace app {

// Screen pixels of a world point; nullopt while no main camera is on screen.
std::optional<engine::Vec2> ScreenPointOf(const engine::World& world, engine::Vec2 worldPoint);

// The centre of the first object named `name` (pre-order from the top-level objects)
// that is active in the hierarchy and has a button; nullopt when there is none.
std::optional<engine::Vec2> ButtonCentre(const engine::World& world, std::string_view name);

}  // namespace app
