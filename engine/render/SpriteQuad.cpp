/*
 * Computes a picture's four corners around its pivot in world space, then projects each one to the
 * screen.
 */
#include "engine/render/SpriteQuad.hpp"

namespace engine {

void PlaceSpriteQuad(const QuadPlacement& p, const CameraView& camera, SpriteDrawItem& item) {
  // The pivot becomes the local origin, so scaling and turning leave it in place. Size 2 by 1 with
  // a centred pivot spans -1 to 1 and -0.5 to 0.5.
  const Vec2 min{-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
  const Vec2 max{min.x + p.size.x, min.y + p.size.y};
  const Vec2 local[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 scaled{local[i].x * p.scale.x, local[i].y * p.scale.y};
    const Vec2 turned = p.rotationZ == 0 ? scaled : Rotate(scaled, p.rotationZ);
    item.worldCorners[i] = {p.position.x + turned.x, p.position.y + turned.y, p.position.z};
    item.screenCorners[i] = camera.WorldToScreen(item.worldCorners[i]);
  }
}

}  // namespace engine
