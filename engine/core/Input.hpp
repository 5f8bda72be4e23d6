#pragma once
// Pointer and back key. Mouse and touch are one pointer. The host queues events
// between frames; at the start of each frame the world samples them, so within a
// frame every reader sees the same state. Each event names the pointer it comes from
// (the mouse, or one finger of several): the pointer that goes down first holds the
// press until it goes up or is cancelled, and meanwhile the others are not heard at all
// (their presses, moves and lifts), so a second finger neither moves the first one's
// drag nor releases it. A lift is heard only from the pointer holding the press or,
// with nothing held, from the one that held it last (a host drops the lift of a
// cancelled finger itself). What a frame sees:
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
//   actions: how many times each action (InputAction.hpp) came in the batch, so two
//     quick presses of a key between two frames still move the aim two columns

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/InputAction.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// Which mouse or finger an event comes from; a host with a single pointer uses the
// default one.
using PointerId = std::int64_t;
inline constexpr PointerId kDefaultPointer = 0;

class InputState {
 public:
  InputState() { queue_.reserve(16); }
  // --- host side
  void QueuePointerDown(Vec2 screen, PointerId pointer = kDefaultPointer) {
    queue_.push_back({EventKind::Down, screen, pointer});
  }
  void QueuePointerMove(Vec2 screen, PointerId pointer = kDefaultPointer) {
    queue_.push_back({EventKind::Move, screen, pointer});
  }
  void QueuePointerUp(Vec2 screen, PointerId pointer = kDefaultPointer) {
    queue_.push_back({EventKind::Up, screen, pointer});
  }
  // Ends a held pointer without a release, whichever holds it (the system takes every
  // touch at once); the position stays where it was.
  void QueuePointerCancel() { queue_.push_back({EventKind::Cancel, {}, kDefaultPointer}); }
  void QueueBackKey() { queue_.push_back({EventKind::Back, {}, kDefaultPointer}); }
  void QueueAction(InputAction action) { ++queuedActions_[ActionIndex(action)]; }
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
  int actionCount(InputAction action) const { return actions_[ActionIndex(action)]; }
  bool actionDown(InputAction action) const { return actionCount(action) > 0; }

 private:
  enum class EventKind { Down, Move, Up, Cancel, Back };
  struct Event {
    EventKind kind;
    Vec2 position;
    PointerId pointer;
  };
  std::vector<Event> queue_;
  std::array<int, kInputActionCount> queuedActions_{};
  std::array<int, kInputActionCount> actions_{};
  bool down_ = false, up_ = false, held_ = false, cancelled_ = false, back_ = false;
  Vec2 position_;
  PointerId holder_ = kDefaultPointer;  // holds the press, or held it last
};

// Reads the input of the world in use.
struct Input {
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  static bool GetPointerCancelled();
  static bool GetPressCancelled();
  static Vec2 mousePosition();
  static bool GetBackKeyDown();
  static bool GetActionDown(InputAction action);
  static int GetActionCount(InputAction action);
};

}  // namespace engine
