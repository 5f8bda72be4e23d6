#pragma once
// Small helpers for effects and touches that the board and dialogs share.

#include "engine/core/GameObject.hpp"

class ActionUtil {
 public:
  ActionUtil() = delete;

  // Whether a user-interface element lies under the pointer, so the board can ignore
  // touches meant for buttons. False when there is no event system.
  static bool IsPointerOverUIObject();
  // Gives every direct child of parent that carries a pool marker back to its pool;
  // unmarked children and grandchildren are left alone.
  static void SafeReleaseChildInPool(engine::GameObject& parent);
};
