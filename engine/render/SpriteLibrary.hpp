#pragma once
// Owns the game's textures and sprites. Pointers and references it hands out stay valid
// as long as the library lives, so components can hold plain `const Sprite*`.
// Names are unique per kind: adding a second texture or sprite with a name already in
// use is logged as an error and returns the existing one, so a typo in the start-up
// code shows up instead of silently shadowing a picture.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class SpriteLibrary {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;

  SpriteLibrary() = default;
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  Texture& AddTexture(std::string_view name, int width, int height);
  // A region outside the texture is clipped to it; pixels per unit <= 0 falls back to
  // the default. Both are logged.
  const Sprite& AddSprite(std::string_view name, const Texture& texture, Rect region,
                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);
  // The whole texture as one sprite.
  const Sprite& AddSprite(std::string_view name, const Texture& texture, Vec2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = kDefaultPixelsPerUnit);

  Texture* FindTexture(std::string_view name) const;
  const Sprite* FindSprite(std::string_view name) const;
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t spriteCount() const { return sprites_.size(); }

 private:
  std::vector<std::unique_ptr<Texture>> textures_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace engine
