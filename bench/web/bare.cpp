// The floor for the page's start-up figures: a bare SDL2 page that opens a window and a
// renderer like the game's, clears and presents one picture in its first frame, and
// marks it the way the game marks its own first picture.

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;

// clang-format off
EM_JS(void, MarkFirstPicture, (), {
  performance.mark("twofold-first-frame");
});
// clang-format on

// Like the game, the picture is drawn in a frame the page asks for, not during start-up.
void FirstFrame(void*) {
  SDL_SetRenderDrawColor(renderer, 27, 29, 42, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  MarkFirstPicture();
  emscripten_cancel_main_loop();
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = window != nullptr
                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                 : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  emscripten_set_main_loop_arg(&FirstFrame, nullptr, 0, 1);
  return 0;
}
