#include "engine/sdl/GameArea.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

GameArea GameArea::Fit(int outputWidth, int outputHeight) {
  GameArea area;
  if (outputWidth <= 0 || outputHeight <= 0) return area;
  // Whole integers: an output exactly 9:16 (or taller) keeps every pixel, with no
  // rounding that could open a one-pixel bar.
  const long long widthTimesShape = static_cast<long long>(outputWidth) * kAspectHeight;
  const long long heightTimesShape = static_cast<long long>(outputHeight) * kAspectWidth;
  area.height = outputHeight;
  if (widthTimesShape <= heightTimesShape) {
    area.width = outputWidth;
  } else {
    const long fullHeightWidth =
        std::lround(static_cast<double>(outputHeight) * kAspectWidth / kAspectHeight);
    area.width = std::clamp(static_cast<int>(fullHeightWidth), 1, outputWidth);
  }
  area.x = (outputWidth - area.width) / 2;
  area.y = 0;
  return area;
}

Vec2 GameArea::FromOutput(Vec2 output) const {
  return {output.x - static_cast<float>(x), static_cast<float>(y + height) - output.y};
}

}  // namespace engine
