#pragma once
// What a key or a controller button means to the game, apart from the pointer and the
// back key. The screen decides what each one does: in play, Left and Right move the aim
// a column and Up or Confirm shoot; over a dialog, Left, Up and FocusPrevious move the
// focus back, Right and FocusNext forward, and Confirm presses the focused button.
// FocusNext and FocusPrevious (Tab, Shift+Tab, the pad's up and down) mean nothing in
// play, so they never shoot.

#include <cstddef>

namespace engine {

enum class InputAction { Left, Right, Up, Confirm, Pause, FocusNext, FocusPrevious };

inline constexpr std::size_t kInputActionCount = 7;

constexpr std::size_t ActionIndex(InputAction action) { return static_cast<std::size_t>(action); }

}  // namespace engine
