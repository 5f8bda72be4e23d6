#pragma once
// What a callback of the ad layer captures besides its component: the component's object
// in its world, so that a callback that outlives the object (it is held by the ad network
// or by a controller kept across screens) can tell, and act without touching it.

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace Ads {

struct LifeGuard {
  engine::World* world = nullptr;
  engine::ObjectHandle object;

  static LifeGuard Of(const engine::Component& component) {
    return {&component.world(), component.gameObject().handle()};
  }
  bool Alive() const { return world != nullptr && world->Resolve(object) != nullptr; }
};

}  // namespace Ads
