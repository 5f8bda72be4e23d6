#pragma once
// Where a sprite is drawn on the screen, in world units, for the tests that check what
// covers what.

#include "engine/render/SpriteRenderer.hpp"

struct WorldRect {
  float left, bottom, right, top;
  bool Overlaps(const WorldRect& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

// The drawn quad of a sprite, in world units.
inline WorldRect DrawnRect(const engine::SpriteRenderer& sprite) {
  const engine::Vec3 at = sprite.gameObject().position();
  const engine::Vec3 scale = sprite.gameObject().lossyScale();
  const float halfW = sprite.size().x * scale.x * 0.5f, halfH = sprite.size().y * scale.y * 0.5f;
  return {at.x - halfW, at.y - halfH, at.x + halfW, at.y + halfH};
}
