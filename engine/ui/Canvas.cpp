/*
 * Fits the reference area to the screen and emits the canvas's graphics as draw items, passing
 * each one the same canvas-to-screen transform.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiWalk.hpp"

namespace engine {

// A 540 × 1920 screen with the 1080 × 1920 reference gives min(0.5, 1) = 0.5, so size() is 1080 ×
// 3840.
float Canvas::scaleFactor() const {
  const ScreenInfo& screen = world().screen();
  // Also keeps the scale above zero, since size() divides by it.
  if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  return std::min(static_cast<float>(screen.width) / referenceResolution.x,
                  static_cast<float>(screen.height) / referenceResolution.y);
}

Vec2 Canvas::size() const {
  const ScreenInfo& screen = world().screen();
  const float scale = scaleFactor();
  return {static_cast<float>(std::max(screen.width, 0)) / scale,
          static_cast<float>(std::max(screen.height, 0)) / scale};
}

void Canvas::AppendDrawItems(DrawList& list) const {
  const Affine2 toScreen = canvasToScreen();
  auto draw = [&](const Graphic& graphic, const UiNodeState& state) {
    graphic.AppendDrawItem(state, toScreen, list);
  };
  VisitCanvasGraphics(*this, draw);
}

}  // namespace engine
