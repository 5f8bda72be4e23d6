#pragma once
// The keyboard's meaning to the game (InputAction.hpp): Left/A and Right/D move, Up,
// Space and Enter shoot or press (Up moves the focus back over a dialog), Down and Tab
// move the focus on, Shift+Tab back, P pauses. Escape is the back key, heard apart
// (SdlInput). With Alt, Ctrl or the system key held a key is a shortcut of the window
// or the desktop (Alt+Enter toggles the full screen), never a move of the game; F11 and
// every other key mean nothing here.

#include <SDL.h>

#include <optional>

#include "engine/core/InputAction.hpp"

namespace engine {

std::optional<InputAction> KeyAction(SDL_Keycode key, Uint16 modifiers);
// Held keys repeat (the system's repeat) only where a repeat is one more step: moving
// the aim or the focus. A held Space shoots once.
bool RepeatsWhileHeld(InputAction action);

}  // namespace engine
