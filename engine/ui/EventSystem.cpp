/*
 * Turns the frame's sampled pointer into presses, releases and onClick calls. A hit test walks the
 * canvases into a scratch list, and the front graphic of that list leads up its parents to a
 * button. Step drives Press and Release, and both go through EndPress, so an old press is
 * forgotten before a new one starts or a click runs. The pressed button is kept as a pointer
 * beside its object's handle, and the pointer is followed only after the handle resolves.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiWalk.hpp"

namespace engine {

namespace {

std::vector<EventSystem*>& LiveSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

float DistanceSquared(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  canvases_.reserve(8);
  hits_.reserve(32);
  LiveSystems().push_back(this);
  world_.AddFrameSystem(*this);
}

EventSystem::~EventSystem() {
  world_.RemoveFrameSystem(*this);
  std::vector<EventSystem*>& systems = LiveSystems();
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

EventSystem* EventSystem::current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  CollectOverlays(world_, canvases_);
  for (const OverlayEntry& entry : canvases_) {
    // The list can hold overlays of other kinds; this bit is what makes the static_cast below
    // valid.
    if ((entry.overlay->kinds() & component_kind::kCanvas) == 0) continue;
    const auto* canvas = static_cast<const Canvas*>(entry.overlay);
    const Affine2 toScreen = canvas->canvasToScreen();
    auto test = [&](const Graphic& graphic, const UiNodeState& state) {
      if (graphic.raycastTarget && state.blocksRaycasts &&
          graphic.ContainsScreenPoint(state, toScreen, screenPoint)) {
        out.push_back({&graphic, canvas});
      }
    };
    VisitCanvasGraphics(*canvas, test);
  }
  // Graphics were gathered in draw order, so A, B, C becomes C, B, A with the last drawn in front.
  std::reverse(out.begin(), out.end());
}

bool EventSystem::IsPointerOverUI() const {
  return TopGraphicAt(world_.input().pointerPosition()) != nullptr;
}

const Graphic* EventSystem::TopGraphicAt(Vec2 screenPoint) const {
  RaycastAll(screenPoint, hits_);
  return hits_.empty() ? nullptr : hits_.front().graphic;
}

Button* EventSystem::ButtonAt(Vec2 screenPoint) const {
  const Graphic* top = TopGraphicAt(screenPoint);
  if (top == nullptr) return nullptr;
  for (const GameObject* object = &top->gameObject(); object != nullptr; object = object->parent()) {
    Button* button = object->GetComponent<Button>();
    // A disabled button does not end the walk, but one that is merely not interactable is returned
    // and so hides any button above it.
    if (button != nullptr && button->isActiveAndEnabled()) return button;
    // Tested after the button, so a button on the canvas object itself still counts while those of
    // an outer canvas are out of reach.
    if (CanvasOn(*object) != nullptr) break;
  }
  return nullptr;
}

Button* EventSystem::pressedButton() const {
  // The handle resolves only while the button's object still exists (components are never removed).
  if (pressed_ == nullptr || world_.Resolve(pressedObject_) == nullptr) return nullptr;
  return pressed_->isActiveAndEnabled() ? pressed_ : nullptr;
}

void EventSystem::Step(World& world) {
  const InputState& input = world.input();
  const Vec2 pointer = input.pointerPosition();
  if (input.pointerDown() && input.pointerUp() && input.pointerHeld()) {
    // Still held after both: the last press of the batch came after a release.
    Release(pointer);
    Press(pointer);
  } else {
    // Press goes first so that a tap within one frame has a pressed button when Release looks for
    // it.
    if (input.pointerDown()) Press(pointer);
    if (input.pointerUp()) Release(pointer);
  }
  // Still held after a cancel: a new press came after it, and pressing already forgot
  // the old one.
  if (input.pressCancelled()) EndPress();
  if (input.pointerHeld()) TrackHeldPointer(pointer);
}

void EventSystem::Press(Vec2 screenPoint) {
  EndPress();
  // Set before the button is looked up, so a drag that starts on empty space is measured too.
  pressPosition_ = screenPoint;
  Button* button = ButtonAt(screenPoint);
  if (button == nullptr || !button->interactableInHierarchy()) return;
  pressed_ = button;
  pressedObject_ = button->gameObject().handle();
  button->SetPressedLook(true);
}

void EventSystem::Release(Vec2 screenPoint) {
  // The press is cleared before the listeners run, so a listener that asks for pressedButton()
  // gets nullptr.
  Button* button = EndPress();
  if (button != nullptr && ButtonAt(screenPoint) == button && button->interactableInHierarchy()) {
    button->onClick.Invoke();
  }
}

Button* EventSystem::EndPress() {
  // Read before pressed_ is cleared, because pressedButton() works from it.
  Button* button = pressedButton();
  pressed_ = nullptr;
  dragging_ = false;
  if (button != nullptr) button->SetPressedLook(false);
  return button;
}

void EventSystem::TrackHeldPointer(Vec2 screenPoint) {
  const float threshold = static_cast<float>(pixelDragThreshold);
  // Squares are compared to avoid a root: at a threshold of 10, a move of (6, 8) gives 100 and is
  // no drag, (7, 8) gives 113 and is. Moving back does not undo it; EndPress does.
  if (DistanceSquared(screenPoint, pressPosition_) > threshold * threshold) dragging_ = true;
  if (Button* button = pressedButton()) button->SetPressedLook(ButtonAt(screenPoint) == button);
}

}  // namespace engine
