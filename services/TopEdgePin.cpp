/*
 * Recomputes the object's height from the main camera on each call, leaving x and z alone.
 */
#include "services/TopEdgePin.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"

void TopEdgePin::Place() {
  const engine::Camera* camera = engine::Camera::MainOf(world());
  if (camera == nullptr) return;
  const float top = camera->gameObject().position().y + camera->orthographicSize;
  const engine::Vec3 at = gameObject().position();
  // Skips the write when the object is already in place.
  if (at.y == top + offsetFromTop) return;
  gameObject().SetPosition({at.x, top + offsetFromTop, at.z});
}
