#pragma once
// The battle screen's one door to the pools. Every block, coin, digit, empty-cell tile
// and floating point comes from here and goes back here. The screen builder sets
// poolDataArray before the object wakes; the pools are filled when it wakes.

#include <vector>

#include "engine/core/Component.hpp"
#include "services/EntityType.hpp"
#include "services/PoolData.hpp"
#include "services/PoolDict.hpp"

namespace engine {
class GameObject;
}

class PoolCtrl : public engine::Cloneable<PoolCtrl> {
 public:
  PoolCtrl() = default;
  // A copy takes the configuration only; it fills pools of its own when it wakes.
  PoolCtrl(const PoolCtrl& other) : Cloneable(other), poolDataArray(other.poolDataArray) {}

  static PoolCtrl* Instance() { return instance; }

  std::vector<PoolData> poolDataArray;

  // An active object of that kind, or nullptr when no pool of that kind is configured.
  engine::GameObject* GetObject(EntityType entityType) { return poolDict.GetObject(entityType); }
  void ReleaseObject(engine::GameObject* obj) { poolDict.ReleaseObject(obj); }
  int GetAvaiableCount(EntityType type) const { return poolDict.GetAvaiableCount(type); }
  void LogTest(EntityType entityType) const { poolDict.LogTest(entityType); }
  const PoolDict& Dict() const { return poolDict; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline PoolCtrl* instance = nullptr;
  PoolDict poolDict;
};
