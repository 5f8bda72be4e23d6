/*
 * Passes enable changes and routine calls on to the owner's world. Apart from SetEnabled, these
 * calls need the owner that GameObject::Attach sets.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before attachment there is no world to tell, so only the flag changes.
  if (owner_ != nullptr) owner_->world().SyncComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { world().routines().Stop(handle); }

void Component::StopAllCoroutines() { world().routines().StopAllOwnedBy(*this); }

}  // namespace engine
