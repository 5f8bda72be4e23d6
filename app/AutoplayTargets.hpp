#pragma once
// Where the autoplay player's finger goes, in screen pixels (origin bottom-left): the
// middle of a button as laid out on screen, or a point of the board through the main
// camera, exactly where a finger would touch to hit it.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/World.hpp"

namespace engine {
class GameObject;
}

namespace app {

// The middle of the button with this name inside `dialog`, while it shows and can be
// pressed; nothing otherwise.
std::optional<engine::Vec2> ButtonPoint(engine::GameObject& dialog, std::string_view name);

// The screen point of a world point seen by the world's main camera.
std::optional<engine::Vec2> WorldPoint(const engine::World& world, engine::Vec3 point);

struct VisibleButton {
  const engine::GameObject* object = nullptr;
  engine::Vec2 point;  // the middle of the button, where a press lands on it
};

// Replaces `out` with every button a player can see and press now: active, interactable,
// and the topmost thing under its own middle, so a press there reaches it. In tree
// order; `out` keeps its storage from call to call.
void FindVisibleButtons(const engine::World& world, std::vector<VisibleButton>& out);

}  // namespace app
