#pragma once
// SDL with no display and no sound card, whatever the machine has: the environment
// beats SDL's hints, and without a driver named SDL would quietly pick one itself.

#include <cstdlib>

inline void UseDummySdlDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}
