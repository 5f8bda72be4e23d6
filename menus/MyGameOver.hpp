#pragma once
// On the final game-over panel: the first time the panel shows, it asks for the square
// banner advertisement beside it.

#include "engine/core/Component.hpp"

class MyGameOver : public engine::Cloneable<MyGameOver> {
 protected:
  void Start() override;
};
