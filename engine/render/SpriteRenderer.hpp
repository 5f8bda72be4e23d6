#pragma once
// Draws a sprite at its object's transform, tinted by color(), on a named sorting layer
// and at sortingOrder within it (higher in front). Nothing is drawn while the sprite is
// null, the component is disabled, the object is inactive or the tint is fully
// transparent.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  SpriteRenderer() { AddKind(component_kind::kSpriteRenderer); }

  const Sprite* sprite = nullptr;
  int sortingOrder = 0;
  // Size in world units before the object's scale, to stretch a sprite over a cell;
  // empty: the sprite's own world size.
  std::optional<Vec2> drawSize;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void SetSortingLayer(std::string_view name) { layer_.Set(name); }
  int sortingLayerIndex() const { return layer_.index(); }

  // The drawn size in world units before the object's scale (zero without a sprite).
  Vec2 size() const;

 private:
  Color color_ = Color::White();
  SortingLayerRef layer_;
};

template <>
struct ComponentKindOf<SpriteRenderer> {
  static constexpr ComponentKinds value = component_kind::kSpriteRenderer;
};

}  // namespace engine
