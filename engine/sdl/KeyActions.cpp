/*
 * Turns a key press and its modifiers into at most one game action, and tells separately which
 * actions a held key may go on sending.
 */
#include "engine/sdl/KeyActions.hpp"

namespace engine {

std::optional<InputAction> KeyAction(SDL_Keycode key, Uint16 modifiers) {
  // Shift and the lock keys are not in this mask: Tab needs Shift below, and Caps Lock or Num Lock
  // must not silence the game's keys.
  if ((modifiers & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)) != 0) return std::nullopt;
  switch (key) {
    case SDLK_LEFT:
    case SDLK_a: return InputAction::Left;
    case SDLK_RIGHT:
    case SDLK_d: return InputAction::Right;
    case SDLK_UP: return InputAction::Up;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputAction::Confirm;
    case SDLK_DOWN: return InputAction::FocusNext;
    case SDLK_TAB: return (modifiers & KMOD_SHIFT) != 0 ? InputAction::FocusPrevious : InputAction::FocusNext;
    case SDLK_p: return InputAction::Pause;
    default: return std::nullopt;
  }
}

bool RepeatsWhileHeld(InputAction action) {
  switch (action) {
    case InputAction::Left:
    case InputAction::Right:
    case InputAction::FocusNext:
    case InputAction::FocusPrevious: return true;
    default: return false;
  }
}

}  // namespace engine
