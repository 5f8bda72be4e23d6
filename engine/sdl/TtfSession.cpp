/*
 * Remembers whether TTF_Init succeeded, so that TTF_Quit runs only to match a start that worked.
 */
#include "engine/sdl/TtfSession.hpp"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.hpp"

namespace engine {

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {
  if (!ok_) Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

}  // namespace engine
