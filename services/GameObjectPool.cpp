#include "services/GameObjectPool.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "services/PoolEntityCtrl.hpp"

GameObjectPool::GameObjectPool(EntityType entityType_, const engine::GameObject& prefObj_, int avaiableCount,
                               engine::GameObject* defParent_)
    : prefObj(&prefObj_), entityType(entityType_), defParent(defParent_) {
  const auto count = static_cast<std::size_t>(std::max(avaiableCount, 0));
  avaiables.reserve(count);
  useds.reserve(count);
  for (int i = 0; i < avaiableCount; ++i) CreateAvaiableObject();
}

engine::GameObject* GameObjectPool::GetObject() {
  if (avaiables.empty()) {
    CreateAvaiableObject();
    // initCount is meant to cover a whole game; each line here is a copy made mid-play.
    engine::Log::Warning(std::string("Add To Pool: ") + EntityTypeName(entityType) + " : " +
                         std::to_string(TotalCount()));
  }
  engine::GameObject* obj = avaiables.back();
  // The lists move before activation, so an OnEnable that asks this pool for another
  // object cannot be handed this one a second time.
  avaiables.pop_back();
  useds.push_back(obj);
  changes.Note(*obj);
  obj->SetActive(true);
  return obj;
}

void GameObjectPool::ReleaseObject(engine::GameObject& obj) {
  const auto used = std::find(useds.begin(), useds.end(), &obj);
  if (used != useds.end()) {
    useds.erase(used);
  } else if (IsReady(obj)) {
    // A second give-back would list it twice and later hand it to two users.
    engine::Log::Warning("Object Is Already In Pool");
    return;
  } else {
    KeepRoom();  // a marked object the pool never made joins it
  }
  avaiables.push_back(&obj);
  changes.Note(obj);
  obj.SetActive(false);
}

void GameObjectPool::LogTest() const {
  const char* sample = "xxx";
  if (!useds.empty()) {
    sample = useds.front()->name().c_str();
  } else if (!avaiables.empty()) {
    sample = avaiables.front()->name().c_str();
  }
  engine::Log::Debug(std::string(sample) + " : u: " + std::to_string(useds.size()) +
                     ", a: " + std::to_string(avaiables.size()));
}

void GameObjectPool::CreateAvaiableObject() {
  engine::GameObject& copy = prefObj->world().Instantiate(*prefObj);
  copy.SetActive(false);
  auto* marker = copy.GetComponent<PoolEntityCtrl>();
  if (marker == nullptr) marker = &copy.AddComponent<PoolEntityCtrl>();
  marker->SetEntityType(entityType);
  if (defParent != nullptr) copy.SetParent(defParent, true);
  KeepRoom();
  avaiables.push_back(&copy);
  changes.Note(copy);
}

void GameObjectPool::KeepRoom() {
  // Before a copy joins: room for all of them in either list, grown by doubling.
  const std::size_t all = avaiables.size() + useds.size() + 1;
  if (avaiables.capacity() >= all && useds.capacity() >= all) return;
  const std::size_t room = std::max<std::size_t>(all, 2 * avaiables.capacity());
  avaiables.reserve(room);
  useds.reserve(room);
}

bool GameObjectPool::IsReady(const engine::GameObject& obj) const {
  return std::find(avaiables.begin(), avaiables.end(), &obj) != avaiables.end();
}
