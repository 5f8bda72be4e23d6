#pragma once
// One configured pool of the battle screen: the kind, the template its objects are
// copies of, and how many copies are made up front.

#include "engine/core/GameObject.hpp"
#include "services/EntityType.hpp"

struct PoolData {
  EntityType entityType = EntityType::Invalid;
  const engine::GameObject* prefObject = nullptr;
  int initCount = 0;
};
