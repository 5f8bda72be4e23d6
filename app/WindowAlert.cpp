#include "app/WindowAlert.hpp"

#include <SDL.h>

namespace app {

// SDL needs no initialisation for this, and fails quietly when there is no display.
void ShowErrorBox(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace app
