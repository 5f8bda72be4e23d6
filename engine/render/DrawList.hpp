#pragma once
// Everything a backend draws for one frame, back to front:
//   1. the main camera's clear colour (none without a main camera)
//   2. world sprites, sorted by (sorting layer index, sorting order, tree order)
//   3. UI items, canvas by canvas in canvas order, each in tree order
// Corners go bottom-left, bottom-right, top-right, top-left of the picture before it
// is turned, so a backend maps them to the sprite's uv corners in that order.
// Screen points are pixels, origin bottom-left, y up.
//
// Sprites, texts and strings are referred to, not copied: the list is valid until the
// world runs its next frame. Rebuilding reuses the buffers, so once they have grown to
// the size of a screen, building allocates nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/ImageFill.hpp"
#include "engine/render/ScreenOverlay.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextAnchor.hpp"

namespace engine {

class World;

struct SpriteDrawItem {
  const Sprite* sprite = nullptr;
  Color color;
  std::array<Vec3, 4> worldCorners{};
  std::array<Vec2, 4> screenCorners{};
  int sortingLayer = 0;
  int sortingOrder = 0;
  std::uint32_t treeOrder = 0;  // position in the walk of the tree, the last tie-break
};

enum class UiDrawKind { Image, Text };

struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Image;
  std::array<Vec2, 4> corners{};  // screen pixels
  Vec2 size;                      // screen pixels along the item's own axes
  float rotationZ = 0;            // degrees, counter-clockwise
  Color color;                    // tint × pressed tint × group alpha
  // Image: a null sprite is a plain rectangle of the colour.
  const Sprite* sprite = nullptr;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool fillReversed = false;
  // Text, for the backend to lay out and rasterise inside the rectangle.
  std::string_view text;
  float fontSize = 0;  // screen pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
};

class DrawList {
 public:
  const std::optional<Color>& clearColor() const { return clearColor_; }
  const std::vector<SpriteDrawItem>& sprites() const { return sprites_; }
  const std::vector<UiDrawItem>& uiItems() const { return ui_; }

  // Empties the list and keeps every buffer's capacity.
  void Reset();
  void SetClearColor(Color color) { clearColor_ = color; }
  SpriteDrawItem& AddSprite() { return sprites_.emplace_back(); }
  UiDrawItem& AddUiItem() { return ui_.emplace_back(); }
  void SortSprites();

 private:
  friend void BuildDrawList(const World& world, DrawList& list);

  // What the sort compares, small beside a whole item; `index` is the item's place before it.
  struct SortKey {
    int sortingLayer;
    int sortingOrder;
    std::uint32_t treeOrder;
    std::uint32_t index;
    std::uint64_t packed;  // the three above in one number, when they fit
  };

  std::optional<Color> clearColor_;
  std::vector<SpriteDrawItem> sprites_;
  std::vector<UiDrawItem> ui_;
  std::vector<OverlayEntry> overlays_;  // the canvases of the frame, while building
  std::vector<SortKey> sortKeys_;       // while sorting
  std::vector<SpriteDrawItem> sorted_;  // while sorting: the items in their new order
};

// Fills `list` with what `world` shows this frame (see the top of this file).
void BuildDrawList(const World& world, DrawList& list);

}  // namespace engine
