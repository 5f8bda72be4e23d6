#pragma once
// Small painting helpers shared by the factory's pictures.

#include "engine/core/Math.hpp"
#include "scenes/PixelCanvas.hpp"
#include "scenes/PixelCanvasShapes.hpp"

namespace sprite_paint {

inline engine::Color Grey(float value, float alpha = 1) { return {value, value, value, alpha}; }

inline float SmoothStep(float edge0, float edge1, float x) {
  const float t = engine::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// A rounded box filling the canvas, kept a fraction of a pixel inside its border so the
// anti-aliased edge fades out within the texture instead of being cut by the quad.
inline RoundedBox CanvasBox(const PixelCanvas& canvas, float radius) {
  const float inset = 0.75f / canvas.pixelsPerUnit();
  const engine::Vec2 half = canvas.halfSize();
  return {{0, 0}, {half.x - inset, half.y - inset}, radius};
}

// Grey from `bottom` at the canvas's lower edge to `top` at its upper edge.
inline auto VerticalShade(const PixelCanvas& canvas, float bottom, float top) {
  const float halfHeight = canvas.halfSize().y;
  return
      [=](engine::Vec2 p) { return Grey(engine::Lerp(bottom, top, (p.y + halfHeight) / (2 * halfHeight))); };
}

}  // namespace sprite_paint
