#pragma once
// The SDL textures of the game's textures, made on first use and uploaded again only
// when a texture's version changes. Pixels go up in the engine's row order (bottom row
// first), so a sprite's uv, y up from the bottom row, is already SDL's texture
// coordinate and nothing is flipped.

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when SDL refuses the texture (logged once per texture).
  SDL_Texture* Get(const Texture& texture);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::uint32_t version = 0;
  };
  SDL_Texture* Create(const Texture& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
