#include "engine/render/ScreenOverlay.hpp"

#include <algorithm>

#include "engine/render/TreeWalk.hpp"

namespace engine {

void CollectOverlays(const World& world, std::vector<OverlayEntry>& out) {
  out.clear();
  std::uint32_t treeOrder = 0;
  auto collect = [&out, &treeOrder](Component& component) {
    if (auto* overlay = dynamic_cast<ScreenOverlay*>(&component)) out.push_back({overlay, treeOrder++});
  };
  VisitLiveComponents(world, collect);
  std::sort(out.begin(), out.end(), [](const OverlayEntry& a, const OverlayEntry& b) {
    if (a.overlay->sortingOrder != b.overlay->sortingOrder)
      return a.overlay->sortingOrder < b.overlay->sortingOrder;
    return a.treeOrder < b.treeOrder;
  });
}

}  // namespace engine
