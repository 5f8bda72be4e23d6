#include "app/AutoplayTargets.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"

namespace app {

std::optional<engine::Vec2> ButtonPoint(engine::GameObject& dialog, std::string_view name) {
  const engine::GameObject* object = dialog.FindInSubtree(name);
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

}  // namespace app
