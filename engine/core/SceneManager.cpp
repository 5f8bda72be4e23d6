/*
 * Queues screen changes and performs them at the end of a frame. Both load calls check that the
 * screen is registered and only record the request; ProcessEndOfFrame then activates at most one
 * screen, and Activate replaces the old objects with the new builder's.
 */
#include "engine/core/SceneManager.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

void SceneManager::Register(std::string name, int buildIndex, Builder build) {
  if (FindByName(name) != nullptr || FindByIndex(buildIndex) != nullptr) {
    Log::Error("Screen '" + name + "' or index " + std::to_string(buildIndex) + " is already registered");
    return;
  }
  entries_.push_back(Entry{std::move(name), buildIndex, std::move(build)});
}

const SceneManager::Entry* SceneManager::FindByName(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const SceneManager::Entry* SceneManager::FindByIndex(int buildIndex) const {
  for (const Entry& entry : entries_) {
    if (entry.buildIndex == buildIndex) return &entry;
  }
  return nullptr;
}

bool SceneManager::LoadScene(std::string_view name) {
  const Entry* entry = FindByName(name);
  if (entry == nullptr) {
    Log::Error("Screen '" + std::string(name) + "' is not registered");
    return false;
  }
  // A later LoadScene in the same frame overwrites this, so the last request wins.
  pendingIndex_ = entry->buildIndex;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (FindByIndex(buildIndex) == nullptr) {
    Log::Error("No screen has build index " + std::to_string(buildIndex));
    return false;
  }
  pendingIndex_ = buildIndex;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  if (FindByIndex(buildIndex) == nullptr) {
    Log::Error("No screen has build index " + std::to_string(buildIndex));
    return nullptr;
  }
  auto load = std::make_shared<AsyncLoad>();
  load->buildIndex_ = buildIndex;
  // The queue shares ownership, so the load proceeds even if the caller drops the returned
  // pointer.
  asyncLoads_.push_back(load);
  return load;
}

void SceneManager::ProcessEndOfFrame() {
  if (pendingIndex_ >= 0) {
    const int index = pendingIndex_;
    // Cleared before Activate so that a LoadScene made by the builder is kept for the next call.
    pendingIndex_ = -1;
    Activate(*FindByIndex(index));
    // A direct load goes first; asynchronous ones stay queued.
    return;
  }
  if (asyncLoads_.empty()) return;
  std::shared_ptr<AsyncLoad> load = asyncLoads_.front();
  load->progress_ = 0.9f;  // ready; held until activation is allowed
  // Only the front load is considered, so one that is held back also blocks those behind it.
  if (!load->allowSceneActivation) return;
  asyncLoads_.erase(asyncLoads_.begin());
  Activate(*FindByIndex(load->buildIndex_));
  load->progress_ = 1;
  load->done_ = true;
}

void SceneManager::Activate(const Entry& entry) {
  world_.UnloadScreenObjects();
  ++world_.lifecycleSuspended_;
  activeName_ = entry.name;
  activeIndex_ = entry.buildIndex;
  // Registering can reallocate entries_ and invalidate `entry`, so the running builder must be a
  // copy and `entry` must not be used after the call.
  const Builder build = entry.build;  // a builder may register further screens
  build(world_);
  --world_.lifecycleSuspended_;
  world_.SyncAll();
}

}  // namespace engine
