#pragma once
// The listeners of a button's click, called in the order they were added.
//
// Changes made while the event is being dispatched (by a listener) never skip or
// repeat anyone in that dispatch:
//   - a listener removed then (itself or another, or all of them) is still called in
//     that dispatch if it had not been reached yet, and is gone once the dispatch ends;
//   - a listener added then is first called by the next dispatch.
// Listeners are InplaceFunctions, so adding one never allocates for the callable itself.

#include <cstdint>
#include <vector>

#include "engine/core/InplaceFunction.hpp"

namespace engine {

class ClickEvent {
 public:
  using Listener = InplaceFunction<void()>;
  using ListenerId = std::uint32_t;  // never 0

  ClickEvent() = default;
  // Listeners belong to the event they were added to: copies start without any.
  ClickEvent(const ClickEvent&) {}
  ClickEvent& operator=(const ClickEvent&) = delete;

  ListenerId AddListener(Listener listener);
  // False when no such listener (or it is already being removed).
  bool RemoveListener(ListenerId id);
  void RemoveAllListeners();
  void Invoke();
  // Listeners that will hear the next dispatch.
  std::size_t listenerCount() const;

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed = false;
  };

  void ApplyQueuedChanges();

  std::vector<Entry> entries_;
  std::vector<Entry> added_;  // added during a dispatch
  ListenerId lastId_ = 0;
  int dispatchDepth_ = 0;
  bool hasRemovals_ = false;
};

}  // namespace engine
