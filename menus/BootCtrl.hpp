#pragma once
// The boot screen's only job: hand over to the battle screen one frame after it starts.

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class BootCtrl : public engine::Cloneable<BootCtrl> {
 protected:
  void Start() override { StartCoroutine(LoadBattleNextFrame()); }

 private:
  engine::Routine LoadBattleNextFrame();
};
