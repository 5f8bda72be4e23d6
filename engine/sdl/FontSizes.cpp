/*
 * Finds a font by scanning the sizes already open and opens it on a miss; the set closes its fonts
 * itself, so callers must not.
 */
#include "engine/sdl/FontSizes.hpp"

#include <SDL_ttf.h>

#include "engine/core/Log.hpp"

namespace engine {

FontSizes::FontSizes(std::string path) : path_(std::move(path)) { open_.reserve(16); }

FontSizes::~FontSizes() {
  for (const auto& [size, font] : open_) TTF_CloseFont(font);
}

TTF_Font* FontSizes::At(int pixelSize) {
  if (!HasFont() || pixelSize <= 0) return nullptr;
  for (const auto& [size, font] : open_) {
    if (size == pixelSize) return font;
  }
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  if (font == nullptr) {
    Log::Error("Cannot open the font " + path_ + ": " + TTF_GetError() + "; texts are not drawn");
    // Turns HasFont() false, so later calls for any size return null without another try or log
    // line.
    failed_ = true;
    return nullptr;
  }
  open_.emplace_back(pixelSize, font);
  return font;
}

}  // namespace engine
