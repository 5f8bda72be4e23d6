#include "app/AutoplayTargets.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiLayout.hpp"

namespace app {

namespace {

// The button a press at the point would reach, found as the event system finds it.
const engine::Button* ButtonUnder(const engine::EventSystem& events, engine::Vec2 point) {
  const engine::Graphic* top = events.TopGraphicAt(point);
  if (top == nullptr) return nullptr;
  for (const engine::GameObject* object = &top->gameObject(); object != nullptr; object = object->parent()) {
    const auto* button = object->GetComponent<engine::Button>();
    if (button != nullptr && button->isActiveAndEnabled()) return button;
    if (engine::CanvasOn(*object) != nullptr) break;
  }
  return nullptr;
}

void CollectVisible(const engine::EventSystem& events, const engine::GameObject& object,
                    std::vector<VisibleButton>& out) {
  if (!object.activeInHierarchy()) return;
  const auto* button = object.GetComponent<engine::Button>();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (button != nullptr && rect != nullptr && button->interactableInHierarchy()) {
    const engine::Vec2 middle = rect->screenRect().center();
    if (ButtonUnder(events, middle) == button) out.push_back({&object, middle});
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectVisible(events, *object.GetChild(i), out);
}

}  // namespace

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

void FindVisibleButtons(const engine::World& world, std::vector<VisibleButton>& out) {
  out.clear();
  const engine::EventSystem* events = engine::EventSystem::current();
  if (events == nullptr) return;
  for (const engine::GameObject* root : world.roots()) CollectVisible(*events, *root, out);
}

}  // namespace app
