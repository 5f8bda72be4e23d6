/*
 * Derives a button's tint from its settings, its pressed flag and the groups above it, and pushes
 * it to the target graphic. Update recomputes it, because a CanvasGroup can change without telling
 * the button.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiLayout.hpp"

namespace engine {

bool Button::interactableInHierarchy() const {
  if (!interactable) return false;
  for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
    const CanvasGroup* group = object->GetComponent<CanvasGroup>();
    if (group != nullptr && group->enabled() && !group->interactable) return false;
    // Tested after the group, so a group on the canvas object itself still counts.
    if (CanvasOn(*object) != nullptr) break;
  }
  return true;
}

void Button::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

void Button::Awake() {
  pressed_ = false;
  if (targetGraphic == nullptr) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Button::Update() { RefreshTint(); }

// Clears the flag too, so a button disabled mid-press does not look pressed when enabled again.
void Button::OnDisable() { SetPressedLook(false); }

void Button::SetPressedLook(bool pressed) {
  pressed_ = pressed;
  RefreshTint();
}

void Button::RefreshTint() {
  if (!useTint || targetGraphic == nullptr) return;
  const Color tint = !interactableInHierarchy() ? disabledColor : pressed_ ? pressedColor : normalColor;
  targetGraphic->SetStateTint(tint);
}

}  // namespace engine
