#pragma once
// Visits what is live in a world in tree order: top-level objects in order, each object
// before its children (pre-order), components in the order they were added. Inactive
// subtrees and templates are skipped; so are disabled components.

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

template <class Visit>
void VisitLiveComponents(const GameObject& object, Visit& visit) {
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& component = object.GetComponentAt(i);
    if (component.isActiveAndEnabled()) visit(component);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) VisitLiveComponents(*object.GetChild(i), visit);
}

template <class Visit>
void VisitLiveComponents(const World& world, Visit& visit) {
  for (const GameObject* root : world.roots()) VisitLiveComponents(*root, visit);
}

}  // namespace engine
