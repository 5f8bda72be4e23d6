/*
 * Gathers the overlays met in the world's tree walk and sorts them by sortingOrder, then by their
 * place in that walk.
 */
#include "engine/render/ScreenOverlay.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace engine {

void CollectOverlays(const World& world, std::vector<OverlayEntry>& out) {
  out.clear();
  std::uint32_t treeOrder = 0;
  for (Component* component : world.DrawnInTreeOrder()) {
    if ((component->kinds() & component_kind::kScreenOverlay) != 0)
      out.push_back({static_cast<ScreenOverlay*>(component), treeOrder++});
  }
  // std::sort is not stable; the unique treeOrder is what fixes the order of equal overlays.
  std::sort(out.begin(), out.end(), [](const OverlayEntry& a, const OverlayEntry& b) {
    if (a.overlay->sortingOrder != b.overlay->sortingOrder)
      return a.overlay->sortingOrder < b.overlay->sortingOrder;
    return a.treeOrder < b.treeOrder;
  });
}

}  // namespace engine
