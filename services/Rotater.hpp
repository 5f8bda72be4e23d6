#pragma once
// Spins its object clockwise at a constant rate on game time: a waiting indicator that
// stops while the game is paused.

#include "engine/core/Component.hpp"

class Rotater : public engine::Cloneable<Rotater> {
 public:
  float speed = 360;  // degrees per second

 protected:
  void Update() override;
};
