#include "engine/render/DrawList.hpp"

#include <algorithm>

namespace engine {

void DrawList::Reset() {
  clearColor_.reset();
  sprites_.clear();
  ui_.clear();
  overlays_.clear();
}

void DrawList::SortSprites() {
  // Tree order makes every key unique, so the unstable (non-allocating) sort is stable in effect.
  std::sort(sprites_.begin(), sprites_.end(), [](const SpriteDrawItem& a, const SpriteDrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.treeOrder < b.treeOrder;
  });
}

}  // namespace engine
