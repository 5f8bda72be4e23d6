#pragma once
// What the floors share with the game: the window and the renderer are made the way
// the game makes them (engine/sdl/RendererChoice.hpp), and they print the moments the
// game's --trace-startup prints, in the same words, so that bench/measure-window reads
// all three programs the same way: when the first picture was presented and when the
// program began to quit, on the steady clock every program on the machine shares.

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "engine/sdl/RendererChoice.hpp"

namespace floor_kit {

struct FloorWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// SDL's video, and a window of the game's size with a renderer made as the game makes
// it; on failure it says why, quits SDL and returns a FloorWindow of nulls.
inline FloorWindow OpenWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return {};
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window != nullptr ? engine::CreateGameRenderer(window) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return {};
  }
  return {window, renderer};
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
