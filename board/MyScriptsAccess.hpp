#pragma once
// The removal mode as the battle loop sees it: off when the screen has no MyScripts.

#include "board/MyScripts.hpp"

struct MyScriptsAccess {
  static bool IsUpgrade() { return MyScripts::instance != nullptr && MyScripts::instance->isUpgrade; }
  static void ClearUpgrade() {
    if (MyScripts::instance != nullptr) MyScripts::instance->isUpgrade = false;
  }
};
