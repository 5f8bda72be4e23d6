/*
 * Sorts an SDL event by its type first, because the key fields are only meaningful in keyboard
 * events.
 */
#include "engine/sdl/FullscreenKeys.hpp"

#include <SDL.h>

namespace engine {

namespace {

bool IsEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2; }

bool IsFullscreenCombination(const SDL_Keysym& key) {
  if (key.sym == SDLK_F11) return true;
  return IsEnter(key.sym) && (key.mod & KMOD_ALT) != 0;
}

}  // namespace

FullscreenKey FullscreenKeyOf(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return FullscreenKey::None;
  if (!IsFullscreenCombination(event.key.keysym)) return FullscreenKey::None;
  // Holding F11 gives one Toggle and then Taken for each repeat, so the window does not flip back
  // and forth.
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0) return FullscreenKey::Toggle;
  return FullscreenKey::Taken;
}

}  // namespace engine
