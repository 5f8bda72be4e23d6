#pragma once
// Keeps `guiObject` on a circle of `guiRadius` around this object, on the side facing
// away from `playerObject`, and turns it so that its up axis (local +y, where the
// game's pointer sprites point) aims back at this object. When this object sits on the
// player there is no "away": the placed object comes to rest on this object and keeps
// its angle.

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

class GUIMover : public engine::Cloneable<GUIMover> {
 public:
  engine::GameObject* playerObject = nullptr;
  engine::GameObject* guiObject = nullptr;
  float guiRadius = 2;  // world units

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Update() override;
};
