#pragma once
// Where the desktop window opens: the size and place it had when the player last left
// it, when those still make sense on the displays connected now; else a default fitted
// to the display. The remembered place is a small JSON file that anyone can edit or
// damage, so every number in it is checked before the window believes it:
//   - the size must be a whole number of window units from the minimum up to the usable
//     size of the display the window lands on (a display that was unplugged, or a
//     smaller one, gives the default size back);
//   - the place must leave a corner of the window a player can take hold of (at least
//     kGrab units across and down) on one connected display's usable area;
//   - a record whose size is wrong is dropped whole; one whose place is off every
//     display keeps its size and opens centred on the first display.
// Fullscreen is remembered beside the windowed size and place, which are what the
// window returns to when the player leaves fullscreen.
//
// No SDL here: the host lists the displays, so the choice can be checked on its own.

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScreenRect {
  int x = 0, y = 0;
  int w = 0, h = 0;
  bool operator==(const ScreenRect&) const = default;
};

struct DisplaySpace {
  ScreenRect usable;  // the display's area less its panels and docks, window units
  float dpi = 0;      // vertical dots per inch as the display reports them; 0 unknown
};

struct WindowPlace {
  // Windowed, whether or not it is fullscreen now: the corner of the window manager's
  // frame (where a new window is asked to open) and the size of the window's own area.
  ScreenRect rect;
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

struct WindowPlaceLimits {
  static constexpr int kMinimumWidth = 180;
  static constexpr int kMinimumHeight = 320;
  static constexpr int kGrab = 64;
  // The default takes this share of the usable height, at the game's 9:16...
  static constexpr float kHeightShare = 0.85f;
  // ...but no more than this many inches on a display that says its density: a phone
  // game the height of a television is a poster, not a game in a hand.
  static constexpr float kTallestInches = 11.0f;
};

// The size a window opens at on `display` with nothing remembered, centred on it.
ScreenRect DefaultWindowRect(const DisplaySpace& display);

// `stored` is the remembered file's text (none when there is no file). With no display
// listed the window opens at 540 × 960 at (0, 0): nothing better is known.
WindowPlace ChooseWindowPlace(const std::optional<std::string>& stored,
                              const std::vector<DisplaySpace>& displays);

// The text ChooseWindowPlace reads back.
std::string WindowPlaceText(const WindowPlace& place);

}  // namespace engine
