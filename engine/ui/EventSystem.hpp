#pragma once
// Routes the pointer to the UI: hit tests and button clicks. One per game: make it after
// the world (it registers itself as a frame system) and destroy it before the world;
// EventSystem::current() is the most recently made one that still exists.
//
// Hit test: the graphics under a screen point that have raycastTarget on, are enabled on
// active objects, contain the point in their rect, and have no group above them that
// blocks raycasts off. Canvases are tested in draw order, so the first result is the
// topmost (last drawn) graphic.
//
// Timing, within World::RunFrame:
//   - IsPointerOverUI() and RaycastAll() compute on the spot from the pointer sampled at
//     the start of this frame and the UI as it is at that moment, so a game Update that
//     asks sees this frame's pointer whatever the order of components.
//   - Presses and releases of this frame are handled in the event system's frame step,
//     after every Update and routine of the frame; onClick listeners run there, in the
//     same frame as the release.
// A click needs the pointer pressed and then released on the same button, interactable
// at both moments; releasing anywhere else cancels it, and so does a cancel of the
// pointer (the press ends there, clicking nothing). A press and a release sampled in
// the same frame count as a tap at the frame's pointer position. Moving the held
// pointer further than pixelDragThreshold pixels from where it was pressed makes it a
// drag (pointerDragging()); buttons still click when released on themselves.

#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/render/ScreenOverlay.hpp"

namespace engine {

class Button;
class Canvas;
class Graphic;

struct RaycastResult {
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
};

class EventSystem : public FrameSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* current();

  int pixelDragThreshold = 10;

  // Whether at least one graphic is under the current pointer position.
  bool IsPointerOverUI() const;
  // Replaces `out` with the graphics under the point, topmost first.
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out) const;
  // The topmost graphic under the point, or nullptr.
  const Graphic* TopGraphicAt(Vec2 screenPoint) const;
  // The button a press at the point would reach (the topmost graphic's, or one of its
  // parents' within its canvas), or nullptr.
  Button* ButtonAt(Vec2 screenPoint) const;

  bool pointerDragging() const { return dragging_; }
  // The button a press is held on, or nullptr.
  Button* pressedButton() const;

  void Step(World& world) override;

 private:
  void Press(Vec2 screenPoint);
  void Release(Vec2 screenPoint);
  // Forgets the press, clicking nothing; the button it was on, if it still exists.
  Button* EndPress();
  void TrackHeldPointer(Vec2 screenPoint);

  World& world_;
  mutable std::vector<OverlayEntry> canvases_;
  mutable std::vector<RaycastResult> hits_;
  Button* pressed_ = nullptr;
  ObjectHandle pressedObject_;
  Vec2 pressPosition_;
  bool dragging_ = false;
};

}  // namespace engine
