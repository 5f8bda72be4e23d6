#include "app/FontLookupAhead.hpp"

#include <system_error>

#include "engine/sdl/FontLookup.hpp"

namespace app {

FontLookupAhead::FontLookupAhead() {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
  try {
    lookup_ = std::thread(&engine::StartFontLibrary);
  } catch (const std::system_error&) {
    // No thread: the first lookup starts the library.
  }
#endif
}

FontLookupAhead::~FontLookupAhead() { Wait(); }

void FontLookupAhead::Wait() {
  if (lookup_.joinable()) lookup_.join();
}

}  // namespace app
