#pragma once
// The SDL textures of the game's textures, made on first use and uploaded again only
// when a texture's version changes. Pixels go up in the engine's row order (bottom row
// first), so a sprite's uv, y up from the bottom row, is already SDL's texture
// coordinate and nothing is flipped. A texture whose pixels are all one colour is
// noted as such when it is uploaded, so that whatever shows it can be filled with that
// colour instead of being sampled.

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/Texture.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // null when SDL refused the texture
  std::optional<Rgba8> solid;      // the one colour of every pixel, if there is one
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A null texture when SDL refuses it (logged once per texture).
  CachedTexture Get(const Texture& texture);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    CachedTexture made;
    std::uint32_t version = 0;
  };
  SDL_Texture* Create(const Texture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
