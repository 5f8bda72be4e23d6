/*
 * Keeps the address of the sprite's texture and turns its pixel region into texture coordinates on
 * request.
 */
#include "engine/render/Sprite.hpp"

#include "engine/render/Texture.hpp"

namespace engine {

Sprite::Sprite(std::string_view name, const Texture& texture, Rect region, Vec2 pivot, float pixelsPerUnit)
    : name_(name), texture_(&texture), region_(region), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

Rect Sprite::uv() const {
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  // A texture without pixels gives an empty rectangle instead of a division by zero.
  if (w <= 0 || h <= 0) return {};
  return {region_.x / w, region_.y / h, region_.width / w, region_.height / h};
}

}  // namespace engine
