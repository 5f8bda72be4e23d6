#pragma once
// Marks a dialog or panel whose buttons the keys and controllers reach (FocusNavigator):
// while its object is active in the hierarchy, the actions go to it and not to the
// game under it. Of several shown at once, the one shown last has them.

#include "engine/core/Component.hpp"

namespace engine {

class FocusGroup : public Cloneable<FocusGroup> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
