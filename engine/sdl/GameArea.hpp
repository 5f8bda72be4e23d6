#pragma once
// The part of the window the game draws in, in output pixels (top-left origin, as SDL
// counts them). An output of 9:16 or taller is the game's whole: the game lays itself
// out for any portrait shape from 9:16 up, so a tall phone is used to its edges. A
// wider output gets the largest 9:16 rectangle, centred at full height; the bars left
// and right show the game's clear colour, so they read as background.

#include "engine/core/Math.hpp"

namespace engine {

struct GameArea {
  int x = 0, y = 0;  // top-left corner inside the output, pixels from the top-left
  int width = 0, height = 0;

  // The widest shape the game is drawn in: width to height.
  static constexpr int kAspectWidth = 9;
  static constexpr int kAspectHeight = 16;

  static GameArea Fit(int outputWidth, int outputHeight);

  // A point of the output (top-left origin, y down) in game pixels (bottom-left, y up).
  Vec2 FromOutput(Vec2 output) const;
  // A game pixel (bottom-left origin, y up) in the area's own SDL coordinates (y down).
  Vec2 ToViewport(Vec2 game) const { return {game.x, static_cast<float>(height) - game.y}; }
};

}  // namespace engine
