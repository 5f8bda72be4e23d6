#pragma once
// How UI rectangles are placed (the rules are in RectTransform.hpp). A placement is an
// element's rect in its own space together with the map from that space to canvas
// units; children are placed from their parent's placement, top-down.

#include <array>

#include "engine/render/Affine2.hpp"
#include "engine/render/Rect.hpp"

namespace engine {

class Canvas;
class GameObject;

struct UiPlacement {
  Affine2 toCanvas;
  Rect rect;
};

// What an element gets from its ancestors: placement and the groups above it.
struct UiNodeState {
  UiPlacement placement;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

struct CanvasLocation {
  const Canvas* canvas = nullptr;  // null: not inside a canvas
  UiPlacement placement;
};

// The canvas component that makes `object` a canvas root, or nullptr.
const Canvas* CanvasOn(const GameObject& object);
UiPlacement CanvasRootPlacement(const Canvas& canvas);
UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child);
// Walks up to the nearest canvas root and places every element from there down to `object`.
CanvasLocation LocateInCanvas(const GameObject& object);

// bottom-left, bottom-right, top-right, top-left of the rect, through `canvasToOut`.
std::array<Vec2, 4> CornersOf(const UiPlacement& placement, const Affine2& canvasToOut);

// The rect as a backend wants it: corners, size along its own axes, rotation.
struct ScreenQuad {
  std::array<Vec2, 4> corners{};
  Vec2 size;
  float rotationZ = 0;
};
ScreenQuad ScreenQuadOf(const UiPlacement& placement, const Affine2& canvasToScreen);

}  // namespace engine
