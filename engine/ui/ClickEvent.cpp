/*
 * Keeps entries_ in place while listeners run. During a dispatch, additions wait in added_ and
 * removals only mark their entry; the outermost Invoke applies both when it finishes.
 */
#include "engine/ui/ClickEvent.hpp"

#include <algorithm>

namespace engine {

ClickEvent::ListenerId ClickEvent::AddListener(Listener listener) {
  const ListenerId id = ++lastId_;
  // Appending to entries_ mid-dispatch could move the listener that is running.
  (dispatchDepth_ > 0 ? added_ : entries_).push_back(Entry{id, std::move(listener)});
  return id;
}

bool ClickEvent::RemoveListener(ListenerId id) {
  const auto matches = [id](const Entry& e) { return e.id == id && !e.removed; };
  // Queued listeners are not part of the running dispatch, so they can be erased at once, even
  // from inside a listener.
  const auto added = std::find_if(added_.begin(), added_.end(), matches);
  if (added != added_.end()) {
    added_.erase(added);
    return true;
  }
  const auto it = std::find_if(entries_.begin(), entries_.end(), matches);
  if (it == entries_.end()) return false;
  if (dispatchDepth_ > 0) {
    // Erasing here would shift the entries Invoke is indexing and could destroy the listener that
    // is running.
    it->removed = true;
    hasRemovals_ = true;
  } else {
    entries_.erase(it);
  }
  return true;
}

void ClickEvent::RemoveAllListeners() {
  added_.clear();
  if (dispatchDepth_ == 0) {
    entries_.clear();
    return;
  }
  for (Entry& entry : entries_) entry.removed = true;
  hasRemovals_ = !entries_.empty();
}

void ClickEvent::Invoke() {
  ++dispatchDepth_;
  const std::size_t count = entries_.size();
  // Marked entries are still called. A listener may call Invoke again; the depth then reaches 2,
  // and queued changes wait until it is back to 0.
  for (std::size_t i = 0; i < count; ++i) entries_[i].listener();
  if (--dispatchDepth_ == 0) ApplyQueuedChanges();
}

std::size_t ClickEvent::listenerCount() const {
  const auto live =
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
  return static_cast<std::size_t>(live) + added_.size();
}

void ClickEvent::ApplyQueuedChanges() {
  if (hasRemovals_) {
    // Keeps the survivors' order; queued listeners then go behind them in the order they were
    // added.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    hasRemovals_ = false;
  }
  for (Entry& entry : added_) entries_.push_back(std::move(entry));
  added_.clear();
}

}  // namespace engine
