#pragma once
// Base of everything the UI draws (Image, Text). A graphic fills its object's rect.
// Its drawn colour is color() × stateTint() × the alpha of the groups above it; the
// state tint belongs to controls (a Button's pressed look), so tweens of color() and a
// button's look never fight. Fully transparent graphics are not drawn but can still be
// hit: raycastTarget alone decides whether the pointer stops at a graphic.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// Drawing and hit tests happen in the .cpp files: what only places or tints a graphic
// need not see the draw list or the layout.
class DrawList;
struct Affine2;
struct UiDrawItem;
struct UiNodeState;
enum class UiDrawKind;

class Graphic : public Component {
 public:
  Graphic() { AddKind(component_kind::kGraphic); }

  bool raycastTarget = true;

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  Color stateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }

  virtual void AppendDrawItem(const UiNodeState& state, const Affine2& canvasToScreen,
                              DrawList& list) const = 0;
  // Whether the screen point lies inside the graphic's rect (edges included).
  bool ContainsScreenPoint(const UiNodeState& state, const Affine2& canvasToScreen, Vec2 screenPoint) const;

 protected:
  Color DrawColor(const UiNodeState& state) const;
  // A new item with the geometry and colour filled in.
  UiDrawItem& AddItem(UiDrawKind kind, const UiNodeState& state, const Affine2& canvasToScreen,
                      DrawList& list) const;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
};

template <>
struct ComponentKindOf<Graphic> {
  static constexpr ComponentKinds value = component_kind::kGraphic;
};

}  // namespace engine
