#pragma once
// Fades and locks a whole UI subtree at once (dialogs fade in with it).
//   alpha           multiplies into every graphic below, nested groups multiply
//   blocksRaycasts  false: hit tests pass through everything below, as if it were absent
//   interactable    false: buttons below ignore the pointer
// A disabled group has no effect. Alpha does not change hit testing: an invisible
// element that blocks still catches the pointer.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  CanvasGroup() { AddKind(component_kind::kCanvasGroup); }

  bool blocksRaycasts = true;
  bool interactable = true;

  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

 private:
  float alpha_ = 1;
};

template <>
struct ComponentKindOf<CanvasGroup> {
  static constexpr ComponentKinds value = component_kind::kCanvasGroup;
};

}  // namespace engine
