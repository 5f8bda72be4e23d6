/*
 * StartVideo looks for a display in the environment, starts SDL, and then checks which driver SDL
 * picked. Each way out without a usable display puts the reason in noDisplay, and started is set
 * only at the end.
 */
#include "engine/sdl/VideoStart.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to nothing counts as not set.
  return value != nullptr && value[0] != '\0';
}

// A desktop of the X11 or Wayland kind, where a display is found through the environment.
constexpr bool kDisplayFromEnvironment =
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    true;
#else
    false;
#endif

bool ShowsNothing(const char* driver) {
  return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

VideoStart StartVideo() {
  VideoStart start;
  const bool driverNamed = IsSet("SDL_VIDEODRIVER");
  // Naming a driver skips this check and the one after SDL_Init, so asking for "dummy" gets it.
  if (kDisplayFromEnvironment && !driverNamed && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    start.noDisplay = "DISPLAY and WAYLAND_DISPLAY are not set";
    return start;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    start.noDisplay = std::string("SDL found none: ") + SDL_GetError();
    return start;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverNamed && ShowsNothing(driver)) {
    // The driver's name is copied into the message before SDL_Quit ends the video system it
    // belongs to.
    start.noDisplay = std::string("SDL found only its ") + driver + " driver, which shows nothing";
    SDL_Quit();
    return start;
  }
  start.started = true;
  return start;
}

}  // namespace engine
