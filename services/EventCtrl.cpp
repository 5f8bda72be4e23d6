/*
 * Keeps a list of listeners per event name and calls them in order when that name is triggered.
 * Adding creates the list on first use; removing and triggering only look it up, so an unknown
 * name leaves the map unchanged. Adding and removing each write a debug line, even when there was
 * nothing to remove.
 */
#include "services/EventCtrl.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace {

void LogChange(std::string_view what, std::string_view eventName, const EventCtrl::Listener& listener) {
  std::string line = "EventCtrl.";
  line.append(what).append(" '").append(eventName).append("' for ");
  line.append(listener.receiver != nullptr ? listener.receiver->gameObject().name() : "nothing");
  engine::Log::Debug(line);
}

}  // namespace

void EventCtrl::MyEvent::Remove(const Listener& listener) {
  // Drops each equal entry and keeps the order of the rest: removing A from A, B, A leaves B.
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// A copy is walked, so listeners that change the list while they are called change
// only what later triggers see.
void EventCtrl::MyEvent::Invoke(const void* sender, const void* arg) const {
  // A listener removed during the walk is still called from this copy, so its receiver must stay
  // alive until the walk ends.
  const std::vector<Listener> registered = listeners_;
  for (const Listener& listener : registered) listener.handler(*listener.receiver, sender, arg);
}

void EventCtrl::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void EventCtrl::AddListener(std::string_view eventName, const Listener& listener) {
  // The map's transparent comparison looks the view up directly; a std::string key is built only
  // for a new name.
  auto found = eventDictionary.find(eventName);
  if (found == eventDictionary.end())
    found = eventDictionary.emplace(std::string(eventName), MyEvent{}).first;
  found->second.Add(listener);
  LogChange("AddListener", eventName, listener);
}

void EventCtrl::RemoveListener(std::string_view eventName, const Listener& listener) {
  if (const auto found = eventDictionary.find(eventName); found != eventDictionary.end()) {
    found->second.Remove(listener);
  }
  LogChange("RemoveListener", eventName, listener);
}

void EventCtrl::TriggerEvent(std::string_view eventName, const void* sender, const void* arg) {
  if (const auto found = eventDictionary.find(eventName); found != eventDictionary.end()) {
    found->second.Invoke(sender, arg);
  }
}

std::size_t EventCtrl::ListenerCount(std::string_view eventName) const {
  const auto found = eventDictionary.find(eventName);
  return found == eventDictionary.end() ? 0 : found->second.size();
}
