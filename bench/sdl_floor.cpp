// The floor for start-up figures: a bare SDL2 program that opens a window like the
// game's, clears it, presents one frame and quits.

#include <SDL.h>

#include <cstdio>

#include "bench/FloorKit.hpp"

int main(int, char**) {
  floor_kit::MainBegan();
  const floor_kit::FloorWindow opened = floor_kit::OpenWindow();
  if (opened.renderer == nullptr) return 1;
  SDL_Window* window = opened.window;
  SDL_Renderer* renderer = opened.renderer;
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
