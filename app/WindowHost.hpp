#pragma once
// The game in a desktop window: a portrait window (about 540 × 960, resizable, full
// density). A window of 9:16 or taller is all game, as a tall phone is; a wider one keeps
// the game at 9:16 in the middle, between bars (GameArea.hpp). Sound goes through SDL's
// audio when there is a device, the store lives in the data folder. Mouse and touch
// drive the pointer; Escape and the device back button are the back key. What one frame
// does is WindowGame's; the loop sleeps out each frame's period.
//
// The ad network stand-in serves test advertisements (clearly labelled placeholders) of
// the formats the options name (WindowAds.hpp): rewarded ones only unless told otherwise.
//
// Closing the window, SIGINT and SIGTERM quit the normal way: the game hears it quit, the store is saved, and
// RunWindow returns 0.
//
// The window is the desktop's: it tells the window manager it is "twofold" (the class
// the desktop entry names) and opens where the player left it (WindowPlace.hpp).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/WindowAds.hpp"
#include "engine/core/World.hpp"

namespace app {

class StartupTrace;

struct WindowOptions {
  std::filesystem::path dataDir;      // where the store lives
  std::optional<std::uint64_t> seed;  // every random stream's; absent: one from the system's entropy
  int frames = 0;                     // frames to run before quitting; 0: until closed
  // The formats whose requests the test ad network fills (after half a second).
  AdsServed ads = AdsServed::Rewarded;
  // The window's hidden and shown events are a page's visibility: answered as SDL
  // sends them, since a hidden page runs no further frame to read them in.
  bool visibilityInWatch = false;
  // The desktop's conventions (docs/desktop.md): F11 and Alt+Enter toggle fullscreen,
  // losing the focus in play pauses, the window sets its icon and keeps its size and
  // place in `dataDir`. A browser page (false) leaves all of that to the browser.
  bool desktop = true;
  bool fullscreen = false;  // opens fullscreen, whatever was remembered
  // May be empty; autoplay uses it. A status it returns ends the game the normal way
  // (the store is saved) and RunWindow returns that status.
  std::function<std::optional<int>(engine::World&)> beforeFrame;
  // May be null: where the start, the frames and the way out are timed (StartupTrace).
  StartupTrace* trace = nullptr;
};

// The exit code of a window run with no display to show it on (said on standard error,
// with a hint to play --headless instead).
inline constexpr int kExitNoDisplay = 2;

// The exit code of a window run whose display would not give it a window (or renderer).
inline constexpr int kExitNoWindow = 1;

// 0 after a normal quit; kExitNoDisplay when there is no display; kExitNoWindow when the
// display gives no window; or the status beforeFrame stopped with.
int RunWindow(const WindowOptions& options);

}  // namespace app
