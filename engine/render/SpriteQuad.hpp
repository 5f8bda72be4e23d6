#pragma once
// Places a picture in the world and on the screen: the quad of `size` world units whose
// pivot (0..1 of the quad) sits at `position`, scaled by `scale` and turned by
// `rotationZ` degrees about the pivot, seen through a camera.

#include "engine/core/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

struct QuadPlacement {
  Vec3 position;
  float rotationZ = 0;
  Vec2 scale{1, 1};
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
};

void PlaceSpriteQuad(const QuadPlacement& placement, const CameraView& camera, SpriteDrawItem& item);

}  // namespace engine
