/*
 * Folds the events queued by the host into one snapshot per frame, which the static Input
 * functions read from the current world. The down, up, cancelled and back flags last one frame,
 * while held_, holder_ and position_ carry over so that a press can span frames.
 */
#include "engine/core/Input.hpp"

#include "engine/core/World.hpp"

namespace engine {

void InputState::BeginFrame() {
  down_ = up_ = cancelled_ = back_ = false;
  for (const Event& event : queue_) {
    const bool holder = held_ && event.pointer == holder_;
    switch (event.kind) {
      // A quick tap may arrive whole in one batch: down_ and up_ are then both true and held_ ends
      // false.
      case EventKind::Down:
        if (held_) break;  // another finger while one holds the press
        down_ = held_ = true;
        holder_ = event.pointer;
        position_ = event.position;
        break;
      case EventKind::Up:
        // Only the finger that pressed; with nothing held, the one that held last.
        if (held_ ? !holder : event.pointer != holder_) break;
        up_ = true;
        held_ = false;
        position_ = event.position;
        break;
      case EventKind::Cancel:
        // Reads held_ before clearing it, and keeps an earlier cancel of the same batch.
        cancelled_ = cancelled_ || held_;
        held_ = false;
        break;
      case EventKind::Move:
        // With nothing held, a move from any pointer counts.
        if (held_ && !holder) break;
        position_ = event.position;
        break;
      case EventKind::Back: back_ = true; break;
    }
  }
  queue_.clear();
  // Actions bypass the queue as counts, zeroed here so that none is reported twice.
  actions_ = queuedActions_;
  queuedActions_.fill(0);
}

bool Input::GetMouseButtonDown() { return World::Current().input().pointerDown(); }
bool Input::GetMouseButtonUp() { return World::Current().input().pointerUp(); }
bool Input::GetPointerCancelled() { return World::Current().input().pointerCancelled(); }
bool Input::GetPressCancelled() { return World::Current().input().pressCancelled(); }
Vec2 Input::mousePosition() { return World::Current().input().pointerPosition(); }
bool Input::GetBackKeyDown() { return World::Current().input().backKeyDown(); }
bool Input::GetActionDown(InputAction action) { return World::Current().input().actionDown(action); }
int Input::GetActionCount(InputAction action) { return World::Current().input().actionCount(action); }

}  // namespace engine
