#pragma once
// Starts SDL's video for a window a person can see, or says why there is none to be
// had. Without a display server SDL does not simply fail: it may settle on a driver
// that draws nowhere (its offscreen one), and the game would then run unseen until
// killed. So a desktop with neither DISPLAY nor WAYLAND_DISPLAY set counts as no
// display, and so does a driver that shows nothing unless it was asked for by name
// (SDL_VIDEODRIVER, as the tests do with the dummy driver).

#include <string>

namespace engine {

struct VideoStart {
  bool started = false;
  std::string noDisplay;  // when not started: why, for the player to read
};

// On success SDL's video and events are started; the caller stops them with SDL_Quit.
VideoStart StartVideo();

}  // namespace engine
