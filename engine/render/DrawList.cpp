#include "engine/render/DrawList.hpp"

#include <algorithm>

namespace engine {

void DrawList::Reset() {
  clearColor_.reset();
  sprites_.clear();
  ui_.clear();
  overlays_.clear();
}

// Sorts small keys and then moves each item once: an item is ten times the size of its key.
void DrawList::SortSprites() {
  sortKeys_.clear();
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteDrawItem& item = sprites_[i];
    sortKeys_.push_back(
        {item.sortingLayer, item.sortingOrder, item.treeOrder, static_cast<std::uint32_t>(i)});
  }
  // Tree order makes every key unique, so the unstable (non-allocating) sort is stable in effect.
  const auto before = [](const SortKey& a, const SortKey& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.treeOrder < b.treeOrder;
  };
  if (std::is_sorted(sortKeys_.begin(), sortKeys_.end(), before)) return;
  std::sort(sortKeys_.begin(), sortKeys_.end(), before);
  sorted_.clear();
  for (const SortKey& key : sortKeys_) sorted_.push_back(sprites_[key.index]);
  sprites_.swap(sorted_);
}

}  // namespace engine
