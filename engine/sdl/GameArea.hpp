#pragma once
// The part of the window the game draws in: the largest 9:16 rectangle that fits,
// centred, in output pixels (top-left origin, as SDL counts them). The rest of the
// window shows the game's clear colour, so the bars read as background.

#include "engine/core/Math.hpp"

namespace engine {

struct GameArea {
  int x = 0, y = 0;  // top-left corner inside the output, pixels from the top-left
  int width = 0, height = 0;

  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  static GameArea Fit(int outputWidth, int outputHeight);

  // A point of the output (top-left origin, y down) in game pixels (bottom-left, y up).
  Vec2 FromOutput(Vec2 output) const;
  // A game pixel (bottom-left origin, y up) in the area's own SDL coordinates (y down).
  Vec2 ToViewport(Vec2 game) const { return {game.x, static_cast<float>(height) - game.y}; }
};

}  // namespace engine
