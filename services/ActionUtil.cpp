#include "services/ActionUtil.hpp"

#include <vector>

#include "engine/ui/EventSystem.hpp"
#include "services/PoolCtrl.hpp"
#include "services/PoolEntityCtrl.hpp"

bool ActionUtil::IsPointerOverUIObject() {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events != nullptr && events->IsPointerOverUI();
}

void ActionUtil::SafeReleaseChildInPool(engine::GameObject& parent) {
  PoolCtrl* pools = PoolCtrl::Instance();
  if (pools == nullptr) return;
  // Collected first: a give-back may run code that changes the children while we walk.
  std::vector<engine::GameObject*> pooled;
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    if (child->GetComponent<PoolEntityCtrl>() != nullptr) pooled.push_back(child);
  }
  for (engine::GameObject* child : pooled) pools->ReleaseObject(child);
}
