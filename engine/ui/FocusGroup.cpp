/*
 * Reports its object to the current navigator when enabled or disabled, and does nothing while
 * there is no navigator.
 */
#include "engine/ui/FocusGroup.hpp"

#include "engine/ui/FocusNavigator.hpp"

namespace engine {

void FocusGroup::OnEnable() {
  if (FocusNavigator* navigator = FocusNavigator::current()) navigator->Shown(gameObject());
}

void FocusGroup::OnDisable() {
  if (FocusNavigator* navigator = FocusNavigator::current()) navigator->Hidden(gameObject());
}

}  // namespace engine
