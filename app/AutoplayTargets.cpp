/*
 * Finds where on the screen a press should land. ButtonPoint looks up one button by name, while
 * FindVisibleButtons walks the world's object trees and keeps the buttons that the event system
 * would really hit. Both aim at the middle of the laid-out rectangle; WorldPoint goes through the
 * main camera instead.
 */
#include "app/AutoplayTargets.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace app {

namespace {

void CollectVisible(const engine::EventSystem& events, const engine::GameObject& object,
                    std::vector<VisibleButton>& out) {
  if (!object.activeInHierarchy()) return;
  const auto* button = object.GetComponent<engine::Button>();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (button != nullptr && rect != nullptr && button->interactableInHierarchy()) {
    const engine::Vec2 middle = rect->screenRect().center();
    // A button covered at its middle by something else is left out, since a press there would
    // reach the other thing. ButtonPoint makes no such test.
    if (events.ButtonAt(middle) == button) out.push_back({&object, middle});
  }
  // A parent is listed before its children, and the walk goes on below a button too.
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectVisible(events, *object.GetChild(i), out);
}

}  // namespace

std::optional<engine::Vec2> ButtonPoint(engine::GameObject& dialog, std::string_view name) {
  const engine::GameObject* object = dialog.FindInSubtree(name);
  // A hidden dialog still holds its buttons, so finding the name is not enough.
  if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
  const auto* button = object->GetComponent<engine::Button>();
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (button == nullptr || rect == nullptr || !button->interactableInHierarchy()) return std::nullopt;
  return rect->screenRect().center();
}

std::optional<engine::Vec2> WorldPoint(const engine::World& world, engine::Vec3 point) {
  const engine::Camera* camera = engine::Camera::MainOf(world);
  if (camera == nullptr) return std::nullopt;
  return camera->WorldToScreenPoint(point);
}

void FindVisibleButtons(const engine::World& world, std::vector<VisibleButton>& out) {
  // Cleared before the event system is looked up, so without one the caller gets an empty list and
  // not the last call's buttons.
  out.clear();
  const engine::EventSystem* events = engine::EventSystem::current();
  if (events == nullptr) return;
  for (const engine::GameObject* root : world.roots()) CollectVisible(*events, *root, out);
}

}  // namespace app
