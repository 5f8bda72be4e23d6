#include "engine/sdl/TextureCache.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/Log.hpp"

namespace engine {

TextureCache::~TextureCache() {
  for (const auto& [id, entry] : entries_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_[texture.id()];
  if (entry.version == texture.version()) return entry.texture;
  if (entry.texture == nullptr) entry.texture = Create(texture);
  if (entry.texture != nullptr && texture.width() > 0 && texture.height() > 0) {
    SDL_UpdateTexture(entry.texture, nullptr, texture.pixels().data(), texture.width() * 4);
  }
  entry.version = texture.version();
  return entry.texture;
}

SDL_Texture* TextureCache::Create(const Texture& texture) {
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
