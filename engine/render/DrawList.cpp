#include "engine/render/DrawList.hpp"

#include <algorithm>

namespace engine {

void DrawList::Reset() {
  clearColor_.reset();
  sprites_.clear();
  ui_.clear();
  overlays_.clear();
}

namespace {

constexpr int kPackedLow = -32768;
constexpr int kPackedHigh = 32767;

bool Packable(int value) { return value >= kPackedLow && value <= kPackedHigh; }

// Layer, order and tree order in one number that sorts as the three do one after another.
std::uint64_t PackedKey(int layer, int order, std::uint32_t treeOrder) {
  const auto high = static_cast<std::uint64_t>(layer - kPackedLow);
  const auto middle = static_cast<std::uint64_t>(order - kPackedLow);
  return high << 48 | middle << 32 | treeOrder;
}

}  // namespace

// Sorts small keys and then moves each item once: an item is ten times the size of its
// key. Layers and orders that fit 16 bits each (all the game's do) sort as one number.
void DrawList::SortSprites() {
  sortKeys_.clear();
  bool packed = true;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteDrawItem& item = sprites_[i];
    packed = packed && Packable(item.sortingLayer) && Packable(item.sortingOrder);
    sortKeys_.push_back({item.sortingLayer, item.sortingOrder, item.treeOrder, static_cast<std::uint32_t>(i),
                         packed ? PackedKey(item.sortingLayer, item.sortingOrder, item.treeOrder) : 0});
  }
  // Tree order makes every key unique, so the unstable (non-allocating) sort is stable in effect.
  const auto before = [](const SortKey& a, const SortKey& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.treeOrder < b.treeOrder;
  };
  const auto packedBefore = [](const SortKey& a, const SortKey& b) { return a.packed < b.packed; };
  if (packed) {
    if (std::is_sorted(sortKeys_.begin(), sortKeys_.end(), packedBefore)) return;
    std::sort(sortKeys_.begin(), sortKeys_.end(), packedBefore);
  } else {
    if (std::is_sorted(sortKeys_.begin(), sortKeys_.end(), before)) return;
    std::sort(sortKeys_.begin(), sortKeys_.end(), before);
  }
  sorted_.clear();
  for (const SortKey& key : sortKeys_) sorted_.push_back(sprites_[key.index]);
  sprites_.swap(sorted_);
}

}  // namespace engine
