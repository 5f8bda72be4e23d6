/*
 * Get searches the entries for the text, and on a miss rasterises it into a slot that is new or
 * taken from the entry longest unused. Each hit or fill stamps the entry with frame_, which is
 * what the choice of a victim compares. The cache owns the textures it returns, so a returned
 * pointer is good only until its entry is replaced or the cache is destroyed.
 */
#include "engine/sdl/TextTextureCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int WrappedAlignOf(LineAlign align) {
  switch (align) {
    case LineAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case LineAlign::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

// The capacity is at least 1, so a full cache has an entry to replace. Reserving it all up front
// means that adding an entry never moves the others.
TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontSizes& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {
  entries_.reserve(capacity_);
}

TextTextureCache::~TextTextureCache() {
  for (const Entry& entry : entries_) {
    if (entry.made.texture != nullptr) SDL_DestroyTexture(entry.made.texture);
  }
}

TextTexture TextTextureCache::Get(std::string_view text, float pixelSize, LineAlign align) {
  // Sizes 23.6 and 24.4 both round to 24 and share a texture; the caller makes up the difference
  // with the returned pixelSize. A size below 0.5 rounds to 0 and gives no texture.
  const int size = static_cast<int>(std::lround(pixelSize));
  if (text.empty() || size <= 0 || !fonts_.HasFont()) return {};
  for (Entry& entry : entries_) {
    if (entry.pixelSize == size && entry.align == align && entry.text == text) {
      entry.lastUsed = frame_;
      return entry.made;
    }
  }
  Entry& slot = SlotForNewText();
  slot.text.assign(text);
  slot.pixelSize = size;
  slot.align = align;
  // A failed result is stored as well, so a text that cannot be rasterised is not tried again on
  // every frame, only after its entry has been replaced.
  slot.made = Rasterise(text, size, align);
  slot.lastUsed = frame_;
  return slot.made;
}

TextTextureCache::Entry& TextTextureCache::SlotForNewText() {
  if (entries_.size() < capacity_) return entries_.emplace_back();
  // Among entries last used in the same frame, the first in the vector goes.
  Entry& oldest = *std::min_element(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
  if (oldest.made.texture != nullptr) SDL_DestroyTexture(oldest.made.texture);
  // Cleared so that the entry does not keep a pointer to the destroyed texture while it is filled
  // anew.
  oldest.made = {};
  return oldest;
}

TextTexture TextTextureCache::Rasterise(std::string_view text, int pixelSize, LineAlign align) {
  TTF_Font* font = fonts_.At(pixelSize);
  if (font == nullptr) return {};
  scratch_.assign(text);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (scratch_.find('\n') == std::string::npos) {
    surface = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white);
  } else {
    // The alignment is a setting of the font, which outlives this call, so it is set before each
    // wrapped text. A single line has nothing to align and skips this.
    TTF_SetFontWrappedAlign(font, WrappedAlignOf(align));
    surface = TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), white, 0);  // 0: break at newlines only
  }
  if (surface == nullptr) return {};
  TextTexture made;
  made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // The sizes are read before the surface is freed.
  made.width = surface->w;
  made.height = surface->h;
  made.pixelSize = pixelSize;
  SDL_FreeSurface(surface);
  if (made.texture == nullptr) return {};
  SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
  return made;
}

}  // namespace engine
