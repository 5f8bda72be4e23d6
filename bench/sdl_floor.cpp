// The floor for start-up figures: a bare SDL2 program that opens a window like the
// game's, clears it, presents one frame and quits.

#include <SDL.h>

#include <cstdio>

#include "bench/FloorKit.hpp"

int main(int, char**) {
  floor_kit::MainBegan();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window != nullptr ? floor_kit::MakeRenderer(window) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 20, 22, 30, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  floor_kit::FirstFramePresented();
  floor_kit::QuitAsked();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
