/*
 * An explicit drawSize takes precedence over the sprite's own size.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

Vec2 SpriteRenderer::size() const {
  if (drawSize) return *drawSize;
  return sprite != nullptr ? sprite->worldSize() : Vec2{};
}

}  // namespace engine
