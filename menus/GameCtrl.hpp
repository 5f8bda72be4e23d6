#pragma once
// A game-wide singleton kept for the screens that carry it; it holds nothing yet.

#include "engine/core/Component.hpp"

class GameCtrl : public engine::Cloneable<GameCtrl> {
 public:
  static GameCtrl* Instance() { return instance; }

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline GameCtrl* instance = nullptr;
};
