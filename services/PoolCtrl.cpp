#include "services/PoolCtrl.hpp"

void PoolCtrl::Awake() {
  instance = this;
  poolDict = PoolDict();
  // No default parent: pooled objects start at the top level of the screen and every
  // user parents them where it needs them.
  for (const PoolData& data : poolDataArray) {
    poolDict.CreatePool(data.entityType, data.prefObject, data.initCount, nullptr);
  }
}

void PoolCtrl::OnDestroy() {
  if (instance == this) instance = nullptr;
}
