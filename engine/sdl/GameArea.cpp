#include "engine/sdl/GameArea.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

GameArea GameArea::Fit(int outputWidth, int outputHeight) {
  GameArea area;
  if (outputWidth <= 0 || outputHeight <= 0) return area;
  // Full height unless that would be wider than the output; then full width.
  const long fullHeightWidth = std::lround(static_cast<double>(outputHeight) * kAspectWidth / kAspectHeight);
  if (fullHeightWidth <= outputWidth) {
    area.width = std::max(1, static_cast<int>(fullHeightWidth));
    area.height = outputHeight;
  } else {
    area.width = outputWidth;
    area.height = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(outputWidth) * kAspectHeight / kAspectWidth)));
  }
  area.x = (outputWidth - area.width) / 2;
  area.y = (outputHeight - area.height) / 2;
  return area;
}

Vec2 GameArea::FromOutput(Vec2 output) const {
  return {output.x - static_cast<float>(x), static_cast<float>(y + height) - output.y};
}

}  // namespace engine
