#pragma once
// The table of pools, one per kind. Objects are given back through their marker, so
// callers never say which pool an object came from.

#include <map>

#include "services/EntityType.hpp"
#include "services/GameObjectPool.hpp"

namespace engine {
class GameObject;
}

class PoolDict {
 public:
  // Makes entityCount copies of prefObj up front. A kind that already has a pool, or a
  // missing template, is a configuration mistake: it is logged and no pool is made.
  void CreatePool(EntityType entityType, const engine::GameObject* prefObj, int entityCount,
                  engine::GameObject* defParrent);
  // nullptr when no pool serves this kind.
  engine::GameObject* GetObject(EntityType entityType);
  // Logs "Object Is Not In Pool" for an object without a marker or of a kind without a pool.
  void ReleaseObject(engine::GameObject* obj);
  int GetAvaiableCount(EntityType type) const;
  void LogTest(EntityType entityType) const;
  // Every pool, for checks that look at all of them.
  const std::map<EntityType, GameObjectPool>& Pools() const { return dict; }

 private:
  GameObjectPool* Find(EntityType type);
  const GameObjectPool* Find(EntityType type) const;

  std::map<EntityType, GameObjectPool> dict;
};
