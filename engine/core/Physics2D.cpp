/*
 * Finds the collider under a world point by walking each root's tree depth first, with one Best
 * record carried through the whole recursion. OverlapPoint moves the point into the object's local
 * space, and the shape's ContainsLocal decides.
 */
#include "engine/core/Physics2D.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {

struct Best {
  Collider2D* collider = nullptr;
  float z = 0;
};

void Search(GameObject& object, Vec2 point, Best& best) {
  // Returning here skips the children as well as this object's own colliders.
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* collider = dynamic_cast<Collider2D*>(&object.GetComponentAt(i));
    if (collider == nullptr || !collider->isActiveAndEnabled() || !collider->OverlapPoint(point)) continue;
    const float z = object.position().z;
    // The strict comparison keeps the earlier collider on equal z; <= would favour the last one
    // visited.
    if (best.collider == nullptr || z < best.z) best = Best{collider, z};
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) Search(*object.GetChild(i), point, best);
}

}  // namespace

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  // Using the object's own z puts the point in its plane, so a depth difference cannot leak into
  // local x and y.
  const Vec3 local =
      gameObject().InverseTransformPoint(Vec3(worldPoint.x, worldPoint.y, gameObject().position().z));
  return ContainsLocal(Vec2(local.x - offset.x, local.y - offset.y));
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
  // Local space is scaled per axis, so a circle on a stretched object is an ellipse.
  return local.x * local.x + local.y * local.y <= radius * radius;
}

RaycastHit2D Physics2D::Raycast(Vec2 worldPoint) { return Raycast(World::Current(), worldPoint); }

RaycastHit2D Physics2D::Raycast(World& world, Vec2 worldPoint) {
  Best best;
  for (GameObject* root : world.roots()) Search(*root, worldPoint, best);
  return RaycastHit2D{best.collider};
}

}  // namespace engine
