#pragma once
// A region of a texture drawn as one picture. The pivot (0..1 of the region, 0,0 =
// bottom-left) is the point that sits at the object's position; pixels per unit fixes
// its size in the world. Sprites are made by a SpriteLibrary and never change.

#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Rect.hpp"

namespace engine {

// Sprites only point at their texture: what draws sprites need not see the pixels.
class Texture;

class Sprite {
 public:
  Sprite(std::string_view name, const Texture& texture, Rect region, Vec2 pivot, float pixelsPerUnit);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }
  const Texture& texture() const { return *texture_; }
  // In texture pixels, y up.
  Rect region() const { return region_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Region size in world units.
  Vec2 worldSize() const { return {region_.width / pixelsPerUnit_, region_.height / pixelsPerUnit_}; }
  // The region in 0..1 texture coordinates, y up.
  Rect uv() const;

 private:
  std::string name_;
  const Texture* texture_;
  Rect region_;
  Vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
