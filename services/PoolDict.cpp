/*
 * Routes each request to the pool of its kind through Find, which gives nullptr for a kind without
 * one. Taking an object names the kind; giving one back reads the kind from the object's
 * PoolEntityCtrl, so that marker must still hold the kind of the pool it came from.
 */
#include "services/PoolDict.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "services/PoolEntityCtrl.hpp"

void PoolDict::CreatePool(EntityType entityType, const engine::GameObject* prefObj, int entityCount,
                          engine::GameObject* defParrent) {
  if (prefObj == nullptr) {
    engine::Log::Warning(std::string("Pool Has No Template: ") + EntityTypeName(entityType));
    return;
  }
  if (dict.count(entityType) != 0) {
    engine::Log::Warning(std::string("Pool Already Exists: ") + EntityTypeName(entityType));
    return;
  }
  // The first entityType is the map key; the rest go to the pool's constructor, which builds it in
  // place inside the map.
  dict.try_emplace(entityType, entityType, *prefObj, entityCount, defParrent);
}

engine::GameObject* PoolDict::GetObject(EntityType entityType) {
  GameObjectPool* pool = Find(entityType);
  return pool != nullptr ? pool->GetObject() : nullptr;
}

void PoolDict::ReleaseObject(engine::GameObject* obj) {
  const auto* marker = obj != nullptr ? obj->GetComponent<PoolEntityCtrl>() : nullptr;
  // A null object, a missing marker and an unknown kind all end as a null pool, so one warning
  // covers them.
  GameObjectPool* pool = marker != nullptr ? Find(marker->GetEntityType()) : nullptr;
  if (pool == nullptr) {
    engine::Log::Warning("Object Is Not In Pool");
    return;
  }
  pool->ReleaseObject(*obj);
}

int PoolDict::GetAvaiableCount(EntityType type) const {
  const GameObjectPool* pool = Find(type);
  return pool != nullptr ? pool->GetAvaiableCount() : 0;
}

void PoolDict::LogTest(EntityType entityType) const {
  if (const GameObjectPool* pool = Find(entityType)) pool->LogTest();
}

GameObjectPool* PoolDict::Find(EntityType type) {
  const auto it = dict.find(type);
  return it != dict.end() ? &it->second : nullptr;
}

const GameObjectPool* PoolDict::Find(EntityType type) const {
  const auto it = dict.find(type);
  return it != dict.end() ? &it->second : nullptr;
}
