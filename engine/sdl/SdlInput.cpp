/*
 * Sorts SDL events by type and queues their meaning on the shared InputState as pointer events,
 * back presses or actions. Mouse and finger paths both end in Down, Move and Up, with finger_ and
 * mouseHeld_ recording who holds the press. Move only overwrites pendingMove_, which reaches the
 * queue when FlushMoves runs, so the host must call that after the frame's events.
 */
#include "engine/sdl/SdlInput.hpp"

#include "engine/sdl/KeyActions.hpp"

namespace engine {

bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return HandleFinger(event);
    case SDL_KEYDOWN: HandleKey(event.key); return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Cancel();
      return false;  // the window's own business too
    default: return controllers_.Handle(event);
  }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    if (key.repeat != 0) return;
    // The pending move happened before the key, so it is queued first to keep that order.
    FlushMoves();
    input_.QueueBackKey();
    return;
  }
  const std::optional<InputAction> action = KeyAction(code, key.keysym.mod);
  // A first press passes whenever the key maps to an action; key repeats pass only for actions
  // that repeat while held.
  if (!action || (key.repeat != 0 && !RepeatsWhileHeld(*action))) return;
  input_.QueueAction(*action);
}

bool SdlInput::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) return true;
    Move(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), kMousePointer);
    return true;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || finger_) return true;
  const Vec2 at = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
  // A press ignored during a touch, or ended by Cancel, leaves mouseHeld_ false, so its later
  // release queues nothing.
  if (event.type == SDL_MOUSEBUTTONDOWN && !mouseHeld_) {
    mouseHeld_ = true;
    Down(at, kMousePointer);
  } else if (event.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
    mouseHeld_ = false;
    Up(at, kMousePointer);
  }
  return true;
}

bool SdlInput::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  const Vec2 at = FromNormalised(touch.x, touch.y);
  if (event.type == SDL_FINGERDOWN) {
    if (finger_ || mouseHeld_) return true;  // a second finger does not steal the pointer
    finger_ = touch.fingerId;
    Down(at, touch.fingerId);
  } else if (finger_ && *finger_ == touch.fingerId) {
    if (event.type == SDL_FINGERMOTION) {
      Move(at, touch.fingerId);
    } else {
      finger_.reset();
      Up(at, touch.fingerId);
    }
  }
  return true;
}

void SdlInput::Down(Vec2 game, PointerId pointer) {
  pendingMove_.reset();  // the press reports the position itself
  input_.QueuePointerDown(game, pointer);
}

void SdlInput::Up(Vec2 game, PointerId pointer) {
  // The release carries its own position; a move left pending would be queued after it.
  pendingMove_.reset();
  input_.QueuePointerUp(game, pointer);
}

void SdlInput::Cancel() {
  // Without a holder nothing is queued, so a repeated cancel is harmless.
  if (!finger_ && !mouseHeld_) return;
  finger_.reset();
  mouseHeld_ = false;
  FlushMoves();  // it came before the cancel
  input_.QueuePointerCancel();
}

void SdlInput::FlushMoves() {
  if (!pendingMove_) return;
  input_.QueuePointerMove(pendingMove_->at, pendingMove_->pointer);
  pendingMove_.reset();
}

// With a window 400 wide and an output of 800, sx is 2 and x = 10 becomes 21, the middle of output
// pixels 20 and 21. An unset window size scales by 1.
Vec2 SdlInput::FromWindow(float x, float y) const {
  const float sx = geometry_.windowWidth > 0
                       ? static_cast<float>(geometry_.outputWidth) / static_cast<float>(geometry_.windowWidth)
                       : 1.0f;
  const float sy = geometry_.windowHeight > 0 ? static_cast<float>(geometry_.outputHeight) /
                                                    static_cast<float>(geometry_.windowHeight)
                                              : 1.0f;
  // The middle of the pixel the pointer is over.
  return geometry_.area.FromOutput({(x + 0.5f) * sx, (y + 0.5f) * sy});
}

Vec2 SdlInput::FromNormalised(float x, float y) const {
  return geometry_.area.FromOutput(
      {x * static_cast<float>(geometry_.outputWidth), y * static_cast<float>(geometry_.outputHeight)});
}

}  // namespace engine
