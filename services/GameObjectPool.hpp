#pragma once
// One pool: copies of a template, each either ready (inactive, in avaiables) or handed
// out (in useds, in hand-out order). The pool only grows: it never destroys a copy;
// the copies are screen objects and go with the screen.

#include <list>

#include "services/EntityType.hpp"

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
  const std::list<engine::GameObject*>& Avaiables() const { return avaiables; }
  const std::list<engine::GameObject*>& Useds() const { return useds; }
  EntityType GetEntityType() const { return entityType; }
  // One diagnostic line: a sample object's name and the used and ready counts.
  void LogTest() const;

 private:
  void CreateAvaiableObject();
  int TotalCount() const { return static_cast<int>(avaiables.size() + useds.size()); }
  bool IsReady(const engine::GameObject& obj) const;

  const engine::GameObject* prefObj;
  EntityType entityType;
  engine::GameObject* defParent;
  std::list<engine::GameObject*> avaiables;  // the back is the next one handed out
  std::list<engine::GameObject*> useds;
};
