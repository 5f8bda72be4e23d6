#pragma once
// Something drawn over the world in screen space after every sprite: the UI's canvases.
// The render layer knows them only through this base, so it can put them in the draw
// list without depending on the UI. Overlays draw in order of sortingOrder (higher on
// top), ties in tree order; the event system hit-tests them in the same order.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

class DrawList;
class World;

class ScreenOverlay : public Component {
 public:
  ScreenOverlay() { AddKind(component_kind::kScreenOverlay); }

  int sortingOrder = 0;
  virtual void AppendDrawItems(DrawList& list) const = 0;
};

template <>
struct ComponentKindOf<ScreenOverlay> {
  static constexpr ComponentKinds value = component_kind::kScreenOverlay;
};

struct OverlayEntry {
  ScreenOverlay* overlay = nullptr;
  std::uint32_t treeOrder = 0;
};

// Replaces `out` with the enabled overlays on active objects, in draw order.
void CollectOverlays(const World& world, std::vector<OverlayEntry>& out);

}  // namespace engine
