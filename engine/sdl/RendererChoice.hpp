#pragma once
// How the game makes its renderer, kept in a header of SDL calls alone so that the
// start-up floors in bench/ make theirs the same way without the engine: the display's
// GPU renderer with vsync, else SDL's software one, which then presents its picture
// itself (handed to a GL context that is itself drawn in software, it costs more).
// A software renderer asked for by name (SDL_RENDER_DRIVER) presents itself too.

#include <SDL.h>

namespace engine {

// `onNoGpu` (may be null) is called when no GPU renderer could be made, before the
// software one is: SDL_GetError() still tells why.
inline SDL_Renderer* CreateGameRenderer(SDL_Window* window, void (*onNoGpu)() = nullptr) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named != nullptr && SDL_strcasecmp(named, "software") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Renderer* gpu =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return gpu;
  if (onNoGpu != nullptr) onNoGpu();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace engine
