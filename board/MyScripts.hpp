/*
 * Start publishes the component in a static pointer, through which callers reach the flag.
 */
#pragma once
// Holds the flag of the block removal mode.

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

class MyScripts : public engine::Cloneable<MyScripts> {
 public:
  static inline MyScripts* instance = nullptr;
  bool isUpgrade = false;
  void UpgradeClicked() { isUpgrade = true; }

 protected:
  void Start() override { instance = this; }
  void OnDestroy() override {
    // A later Start may have replaced this one; leave its pointer.
    if (instance == this) instance = nullptr;
  }
};
