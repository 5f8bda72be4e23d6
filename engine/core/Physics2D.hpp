#pragma once
// 2D colliders and the point ray cast the game uses to pick what is under a finger.
// A collider is hit when the world point lies inside its shape (edges included),
// taking the object's world position, rotation and lossy scale into account.
// Only colliders that are enabled on objects active in the hierarchy count. When several
// contain the point, the one whose object is nearest the camera (smallest world z) wins;
// ties go to the collider first in tree order.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class World;

class Collider2D : public Component {
 public:
  Vec2 offset;  // centre of the shape in the object's local space
  virtual bool ContainsLocal(Vec2 local) const = 0;
  bool OverlapPoint(Vec2 worldPoint) const;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1, 1};
  bool ContainsLocal(Vec2 local) const override;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;
  bool ContainsLocal(Vec2 local) const override;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

struct Physics2D {
  // A ray at `worldPoint` (a zero-length cast into the screen).
  static RaycastHit2D Raycast(Vec2 worldPoint);
  static RaycastHit2D Raycast(World& world, Vec2 worldPoint);
};

}  // namespace engine
