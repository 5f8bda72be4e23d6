#pragma once
// Keeps its object (a top-level one) through the loading of another screen.

#include "engine/core/Component.hpp"

class PersistentObject : public engine::Cloneable<PersistentObject> {
 protected:
  void Awake() override;
};
