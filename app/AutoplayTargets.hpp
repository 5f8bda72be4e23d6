#pragma once
// Where the autoplay player's finger goes, in screen pixels (origin bottom-left): the
// middle of a button as laid out on screen, or a point of the board through the main
// camera, exactly where a finger would touch to hit it.

#include <optional>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/World.hpp"

namespace app {

// The middle of the button with this name inside `dialog`, while it shows and can be
// pressed; nothing otherwise.
std::optional<engine::Vec2> ButtonPoint(engine::GameObject& dialog, std::string_view name);

// The screen point of a world point seen by the world's main camera.
std::optional<engine::Vec2> WorldPoint(const engine::World& world, engine::Vec3 point);

}  // namespace app
