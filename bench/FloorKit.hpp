#pragma once
// What the floors share with the game: the renderer is made the way the game makes it
// (engine/sdl/SdlWindow.cpp: the display's GPU one with vsync, else SDL's software one,
// which presents its picture itself), and they print the moments the game's --trace-startup prints, in the
// same words, so that bench/measure-window reads all three programs the same way: when the first picture was
// presented and when the program began to quit, on the steady clock every program on the machine shares.

#include <SDL.h>

#include <chrono>
#include <cstdio>

namespace floor_kit {

inline SDL_Renderer* MakeRenderer(SDL_Window* window) {
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (named != nullptr && SDL_strcasecmp(named, "software") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Renderer* gpu =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return gpu;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

inline double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline void MainBegan() {
  std::fprintf(stderr, "startup: main began (steady clock %.6f s)\n", SteadySeconds());
}

inline void FirstFramePresented() {
  std::fprintf(stderr, "startup: first frame presented (steady clock %.6f s)\n", SteadySeconds());
}

inline void QuitAsked() { std::fprintf(stderr, "exit: quit asked (steady clock %.6f s)\n", SteadySeconds()); }

}  // namespace floor_kit
