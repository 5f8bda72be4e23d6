/*
 * Resolves what a script points at into screen coordinates, asking the world afresh on every call.
 * World points go through the main camera, while button names go through a depth-first walk of the
 * object trees that stops at the first match. Both paths answer with nullopt instead of a made-up
 * point.
 */
#include "app/ScriptPointer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

namespace app {

namespace {

bool IsClickable(const engine::GameObject& object, std::string_view name) {
  return object.name() == name && object.activeInHierarchy() &&
         object.GetComponent<engine::Button>() != nullptr &&
         object.GetComponent<engine::RectTransform>() != nullptr;
}

// Inactive subtrees are skipped: nothing in them is active in the hierarchy.
const engine::GameObject* FindClickable(const engine::GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (IsClickable(object, name)) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (const engine::GameObject* found = FindClickable(*object.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<engine::Vec2> ScreenPointOf(const engine::World& world, engine::Vec2 worldPoint) {
  const engine::Camera* camera = engine::Camera::MainOf(world);
  if (camera == nullptr) return std::nullopt;
  // Script points have no depth, so they are taken to lie on the plane z = 0.
  return camera->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
}

std::optional<engine::Vec2> ButtonCentre(const engine::World& world, std::string_view name) {
  for (const engine::GameObject* root : world.roots()) {
    if (const engine::GameObject* found = FindClickable(*root, name)) {
      // GetComponent needs no null test here: IsClickable accepts an object only if it has this
      // component.
      return found->GetComponent<engine::RectTransform>()->screenRect().center();
    }
  }
  return std::nullopt;
}

}  // namespace app
