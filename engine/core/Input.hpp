#pragma once
// Pointer and back key. Mouse and touch are one pointer. The host queues events
// between frames; at the start of each frame the world samples them, so within a
// frame every reader sees the same state:
//   pointer down/up this frame: at least one such event arrived since the last frame
//   pointer held: the pointer was down after the last event of the batch
//   pointer cancelled this frame: a cancel ended a held pointer in the batch. The system
//     took the press away (a gesture of its own, a call, a lost mouse capture): it is
//     over, but it was never released, so whatever waits for a release must not act. A
//     cancel is no up (up stays false unless a real release came in the batch too), and
//     a cancel while nothing is held means nothing. When cancelled and down come
//     together, held tells the order: held means a new press came after the cancel
//   position: the last position reported (screen pixels, origin bottom-left, y up)
//   back key: the back key (Escape on the desktop, the device back button) was pressed

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class InputState {
 public:
  InputState() { queue_.reserve(16); }
  // --- host side
  void QueuePointerDown(Vec2 screen) { queue_.push_back({EventKind::Down, screen}); }
  void QueuePointerMove(Vec2 screen) { queue_.push_back({EventKind::Move, screen}); }
  void QueuePointerUp(Vec2 screen) { queue_.push_back({EventKind::Up, screen}); }
  // Ends a held pointer without a release; the position stays where it was.
  void QueuePointerCancel() { queue_.push_back({EventKind::Cancel, {}}); }
  void QueueBackKey() { queue_.push_back({EventKind::Back, {}}); }
  void BeginFrame();

  // --- game side
  bool pointerDown() const { return down_; }
  bool pointerUp() const { return up_; }
  bool pointerHeld() const { return held_; }
  bool pointerCancelled() const { return cancelled_; }
  // The frame ends with the press taken away by a cancel: no new press came after it.
  bool pressCancelled() const { return cancelled_ && !held_; }
  Vec2 pointerPosition() const { return position_; }
  bool backKeyDown() const { return back_; }

 private:
  enum class EventKind { Down, Move, Up, Cancel, Back };
  struct Event {
    EventKind kind;
    Vec2 position;
  };
  std::vector<Event> queue_;
  bool down_ = false, up_ = false, held_ = false, cancelled_ = false, back_ = false;
  Vec2 position_;
};

// Reads the input of the world in use.
struct Input {
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  static bool GetPointerCancelled();
  static bool GetPressCancelled();
  static Vec2 mousePosition();
  static bool GetBackKeyDown();
};

}  // namespace engine
