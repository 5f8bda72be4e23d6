#pragma once
// Turns SDL's input events into the engine's one pointer and back key. Mouse and touch
// are the same pointer: the first finger down drives it until it lifts, and mouse
// events SDL makes up from touches (which = SDL_TOUCH_MOUSEID) are skipped, since the
// finger itself is already heard. Only the left mouse button presses. Each event goes
// on with the identity of its finger (or the mouse's), so the engine keeps the same
// holder.
//
// Positions end up in game pixels (origin bottom-left, y up) of the game area. Mouse
// events come in window coordinates, which on a high-density display are fewer than
// the output's pixels; finger events come normalised to the window (0..1). Moves are
// folded so that a frame gets at most one move between presses and releases.
//
// A cancel ends the press without a release: the system took the touch (a gesture of
// its own, a call, the notification shade), or the window lost the focus while the
// pointer was held (on the desktop the mouse capture is gone with it), so the release
// may never come, or comes to mean nothing. The holder is forgotten and its later
// lift ignored.
//
// Keys and game controllers become the engine's actions (InputAction.hpp): the keys
// through KeyActions, the controllers through SdlControllers, whose held directions
// repeat as Advance tells the time. Escape, the device back button and a controller's
// B are the back key.

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/core/Input.hpp"
#include "engine/sdl/GameArea.hpp"
#include "engine/sdl/SdlControllers.hpp"

namespace engine {

struct OutputGeometry {
  int windowWidth = 0, windowHeight = 0;  // window coordinates (mouse events)
  int outputWidth = 0, outputHeight = 0;  // output pixels (the renderer's)
  GameArea area;                          // inside the output
};

class SdlInput {
 public:
  explicit SdlInput(InputState& input) : input_(input), controllers_(input) {}

  void SetGeometry(const OutputGeometry& geometry) { geometry_ = geometry; }
  // True when the event was an input event (taken or deliberately ignored). Window
  // events are heard (a lost focus cancels) but still false: they are the host's too.
  bool Handle(const SDL_Event& event);
  // Queues the last folded move; call after the frame's events.
  void FlushMoves();
  // Cancels the press of whatever holds the pointer (a finger or the mouse), if any:
  // for a host that hears the system's cancel of a touch.
  void Cancel();
  // The frame's time, for the controllers' held directions.
  void Advance(double seconds) { controllers_.Advance(seconds); }
  const SdlControllers& controllers() const { return controllers_; }

 private:
  // Fingers keep SDL's ids, which count up from 0 on the platforms we run on; the
  // mouse takes one below them. A finger and the mouse never hold the press together.
  static constexpr PointerId kMousePointer = -1;
  struct PendingMove {
    Vec2 at;
    PointerId pointer;
  };

  void Down(Vec2 game, PointerId pointer);
  void Move(Vec2 game, PointerId pointer) { pendingMove_ = PendingMove{game, pointer}; }
  void Up(Vec2 game, PointerId pointer);
  bool HandleMouse(const SDL_Event& event);
  bool HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  Vec2 FromWindow(float x, float y) const;
  Vec2 FromNormalised(float x, float y) const;

  InputState& input_;
  SdlControllers controllers_;
  OutputGeometry geometry_;
  std::optional<PendingMove> pendingMove_;
  std::optional<SDL_FingerID> finger_;  // the finger driving the pointer
  bool mouseHeld_ = false;
};

}  // namespace engine
