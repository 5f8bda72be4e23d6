/*
 * Get keeps one entry per texture id and returns it unchanged while the versions match. On a new
 * version the pixels go into the SDL texture already made, so its pointer stays the same, and the
 * solid colour is worked out again. The version is stored even when SDL refused the texture, so
 * the next try, and the next log line, wait for another version.
 */
#include "engine/sdl/TextureCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Stops at the first pixel that differs, so most pictures cost little; no pixels means no colour.
std::optional<Rgba8> SolidColourOf(const std::vector<Rgba8>& pixels) {
  if (pixels.empty()) return std::nullopt;
  const Rgba8 first = pixels.front();
  const bool solid =
      std::all_of(pixels.begin(), pixels.end(), [first](const Rgba8& pixel) { return pixel == first; });
  return solid ? std::optional<Rgba8>(first) : std::nullopt;
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [id, entry] : entries_) {
    if (entry.made.texture != nullptr) SDL_DestroyTexture(entry.made.texture);
  }
}

CachedTexture TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_[texture.id()];
  // A new entry has version 0, so a texture is made only when its own version differs from that.
  if (entry.version == texture.version()) return entry.made;
  if (entry.made.texture == nullptr) entry.made.texture = Create(texture);
  if (entry.made.texture != nullptr && texture.width() > 0 && texture.height() > 0) {
    // The last argument is the bytes in a row, four to a pixel: 64 pixels make 256.
    SDL_UpdateTexture(entry.made.texture, nullptr, texture.pixels().data(), texture.width() * 4);
  }
  entry.made.solid = SolidColourOf(texture.pixels());
  entry.version = texture.version();
  return entry.made;
}

SDL_Texture* TextureCache::Create(const Texture& texture) {
  // An empty texture gives null without a log line, as SDL was never asked.
  if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
  // RGBA32 is the byte order r, g, b, a in memory on every host, like Rgba8.
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        texture.width(), texture.height());
  if (made == nullptr) {
    Log::Error("Cannot make the texture '" + texture.name() + "': " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  return made;
}

}  // namespace engine
