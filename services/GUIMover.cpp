#include "services/GUIMover.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace {

// Shorter offsets than this have no direction worth following.
constexpr float kNoDirection = 0.00001f;
constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;

engine::Vec3 DirectionOrZero(engine::Vec3 v) {
  const float length = v.Length();
  return length <= kNoDirection ? engine::Vec3{} : v * (1 / length);
}

// The world angle that turns local +y onto `towards` (x, y only).
float UpAngleTowards(engine::Vec3 towards) { return std::atan2(-towards.x, towards.y) * kDegreesPerRadian; }

}  // namespace

void GUIMover::Update() {
  if (playerObject == nullptr || guiObject == nullptr) return;
  const engine::Vec3 centre = gameObject().position();
  const engine::Vec3 away = DirectionOrZero(centre - playerObject->position());
  guiObject->SetPosition(centre + away * guiRadius);
  const engine::Vec3 back = centre - guiObject->position();
  if (std::hypot(back.x, back.y) <= kNoDirection) return;
  guiObject->SetRotationZ(UpAngleTowards(back));
}

void GUIMover::RemapReferences(const engine::CloneMap& map) {
  map.Remap(playerObject);
  map.Remap(guiObject);
}
