#pragma once
// One configured pool of the battle screen: the kind, the template its objects are
// copies of, and how many copies are made up front.

#include "services/EntityType.hpp"

namespace engine {
class GameObject;
}

struct PoolData {
  EntityType entityType = EntityType::Invalid;
  const engine::GameObject* prefObject = nullptr;
  int initCount = 0;
};
