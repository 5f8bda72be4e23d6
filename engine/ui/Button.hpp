#pragma once
// A control that runs its onClick listeners when the pointer is pressed and released on
// it (the EventSystem decides; see EventSystem.hpp). The button is found from the
// graphic that was hit: the nearest enabled Button on that graphic's object or above it,
// up to the canvas. A button clicks only while it is interactable in the hierarchy: its
// own flag and every enabled CanvasGroup above it, up to the canvas, allow it.
//
// Its look is a tint on the target graphic (the graphic on the same object unless set):
// normalColor, pressedColor while pressed with the pointer on it, disabledColor while
// not interactable. The tint is the graphic's state tint, so tweens of the graphic's
// color() are not disturbed.
//
// Copies keep the settings (and a target inside the copied subtree points at its copy)
// but start with no listeners: each copy is wired by the code that makes it.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/ClickEvent.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class CloneMap;

class Button : public Cloneable<Button> {
 public:
  Button() { AddKind(component_kind::kButton); }
  Button(const Button& other) = default;
  Button& operator=(const Button&) = delete;

  bool interactable = true;
  ClickEvent onClick;
  Graphic* targetGraphic = nullptr;
  bool useTint = true;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactableInHierarchy() const;
  // Held down by the pointer, with the pointer on it.
  bool isPressed() const { return pressed_; }

  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  void SetPressedLook(bool pressed);
  void RefreshTint();

  bool pressed_ = false;
};

template <>
struct ComponentKindOf<Button> {
  static constexpr ComponentKinds value = component_kind::kButton;
};

}  // namespace engine
