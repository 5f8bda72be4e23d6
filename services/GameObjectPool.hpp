#pragma once
// One pool: copies of a template, each either ready (inactive, in avaiables) or handed
// out (in useds, in hand-out order). The pool only grows: it never destroys a copy;
// the copies are screen objects and go with the screen. The lists keep room for every
// copy, so handing out and taking back allocate nothing once the pool stops growing.

#include <vector>

#include "services/EntityType.hpp"
#include "services/GameObjectPoolChanges.hpp"

namespace engine {
class GameObject;
}

class GameObjectPool {
 public:
  GameObjectPool(EntityType entityType, const engine::GameObject& prefObj, int avaiableCount,
                 engine::GameObject* defParent);
  // Moving is fine; a copy would hand the same objects out twice.
  GameObjectPool(GameObjectPool&&) = default;
  GameObjectPool& operator=(GameObjectPool&&) = default;
  GameObjectPool(const GameObjectPool&) = delete;
  GameObjectPool& operator=(const GameObjectPool&) = delete;

  // An active object of this pool's kind; makes one more copy when none is ready.
  engine::GameObject* GetObject();
  // Deactivates obj and keeps it ready. A marked object the pool never made is taken in.
  void ReleaseObject(engine::GameObject& obj);
  int GetAvaiableCount() const { return static_cast<int>(avaiables.size()); }
  // Read-only views for checks: the ready copies and those handed out.
  const std::vector<engine::GameObject*>& Avaiables() const { return avaiables; }
  const std::vector<engine::GameObject*>& Useds() const { return useds; }
  EntityType GetEntityType() const { return entityType; }
  // Every change of the lists, by mark, with the latest ones and the objects they moved.
  const GameObjectPoolChanges& Changes() const { return changes; }
  // One diagnostic line: a sample object's name and the used and ready counts.
  void LogTest() const;

 private:
  void CreateAvaiableObject();
  void KeepRoom();
  int TotalCount() const { return static_cast<int>(avaiables.size() + useds.size()); }
  bool IsReady(const engine::GameObject& obj) const;
  // Tests of the checks that watch pools break the lists with it, behind the pool's back.
  friend struct GameObjectPoolTamper;

  const engine::GameObject* prefObj;
  EntityType entityType;
  engine::GameObject* defParent;
  std::vector<engine::GameObject*> avaiables;  // the back is the next one handed out
  std::vector<engine::GameObject*> useds;
  GameObjectPoolChanges changes;
};
