#include "engine/core/Input.hpp"

#include "engine/core/World.hpp"

namespace engine {

void InputState::BeginFrame() {
  down_ = up_ = cancelled_ = back_ = false;
  for (const Event& event : queue_) {
    switch (event.kind) {
      case EventKind::Down:
        down_ = held_ = true;
        position_ = event.position;
        break;
      case EventKind::Up:
        up_ = true;
        held_ = false;
        position_ = event.position;
        break;
      case EventKind::Cancel:
        cancelled_ = cancelled_ || held_;
        held_ = false;
        break;
      case EventKind::Move: position_ = event.position; break;
      case EventKind::Back: back_ = true; break;
    }
  }
  queue_.clear();
}

bool Input::GetMouseButtonDown() { return World::Current().input().pointerDown(); }
bool Input::GetMouseButtonUp() { return World::Current().input().pointerUp(); }
bool Input::GetPointerCancelled() { return World::Current().input().pointerCancelled(); }
bool Input::GetPressCancelled() { return World::Current().input().pressCancelled(); }
Vec2 Input::mousePosition() { return World::Current().input().pointerPosition(); }
bool Input::GetBackKeyDown() { return World::Current().input().backKeyDown(); }

}  // namespace engine
