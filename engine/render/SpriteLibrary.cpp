/*
 * Creates textures and sprites, each in its own heap allocation, and finds them by name with a
 * linear scan. Adding searches first and, on a duplicate, returns the existing entry and ignores
 * the other arguments. Otherwise a sprite's region and pixels per unit are corrected before it is
 * built, since a Sprite has no setters.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

Rect ClipToTexture(Rect region, const Texture& texture, std::string_view spriteName) {
  const Vec2 min{std::max(region.x, 0.0f), std::max(region.y, 0.0f)};
  const Vec2 max{std::min(region.x + region.width, static_cast<float>(texture.width())),
                 std::min(region.y + region.height, static_cast<float>(texture.height()))};
  // On a texture 64 wide, x -10 with width 30 becomes 0 to 20. A region from 70 to 80 gets min 70
  // and max 64; raising max to min makes it empty instead of giving it a negative width.
  const Rect clipped = Rect::FromMinMax(min, {std::max(max.x, min.x), std::max(max.y, min.y)});
  if (!(clipped == region)) {
    Log::Error("Sprite '" + std::string(spriteName) + "' reaches outside texture '" + texture.name() +
               "'; clipped to it");
  }
  return clipped;
}

float CheckedPixelsPerUnit(float pixelsPerUnit, std::string_view spriteName) {
  // Written as "greater than 0" so that NaN fails too and gets the default. Sprite::worldSize
  // divides by this value.
  if (pixelsPerUnit > 0) return pixelsPerUnit;
  Log::Error("Sprite '" + std::string(spriteName) + "' needs a positive pixels-per-unit; using " +
             std::to_string(static_cast<int>(SpriteLibrary::kDefaultPixelsPerUnit)));
  return SpriteLibrary::kDefaultPixelsPerUnit;
}

}  // namespace

Texture& SpriteLibrary::AddTexture(std::string_view name, int width, int height) {
  if (Texture* existing = FindTexture(name)) {
    Log::Error("Texture '" + std::string(name) + "' already exists; keeping the first one");
    return *existing;
  }
  // The vector may move its unique_ptrs as it grows, but the textures themselves stay put, which
  // keeps earlier references valid.
  textures_.push_back(std::make_unique<Texture>(name, width, height));
  return *textures_.back();
}

const Sprite& SpriteLibrary::AddSprite(std::string_view name, const Texture& texture, Rect region, Vec2 pivot,
                                       float pixelsPerUnit) {
  if (const Sprite* existing = FindSprite(name)) {
    Log::Error("Sprite '" + std::string(name) + "' already exists; keeping the first one");
    return *existing;
  }
  // The sprite stores the texture's address, so a texture from outside this library has to live as
  // long as the sprite does.
  sprites_.push_back(std::make_unique<Sprite>(name, texture, ClipToTexture(region, texture, name), pivot,
                                              CheckedPixelsPerUnit(pixelsPerUnit, name)));
  return *sprites_.back();
}

const Sprite& SpriteLibrary::AddSprite(std::string_view name, const Texture& texture, Vec2 pivot,
                                       float pixelsPerUnit) {
  const Rect whole{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  return AddSprite(name, texture, whole, pivot, pixelsPerUnit);
}

Texture* SpriteLibrary::FindTexture(std::string_view name) const {
  const auto it =
      std::find_if(textures_.begin(), textures_.end(), [name](const auto& t) { return t->name() == name; });
  return it != textures_.end() ? it->get() : nullptr;
}

const Sprite* SpriteLibrary::FindSprite(std::string_view name) const {
  const auto it =
      std::find_if(sprites_.begin(), sprites_.end(), [name](const auto& s) { return s->name() == name; });
  return it != sprites_.end() ? it->get() : nullptr;
}

}  // namespace engine
