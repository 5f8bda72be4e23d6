#pragma once
// Contrast between two colours, as the web accessibility guidelines define it, and the
// least of it at which the game's digits, texts and icons stay readable.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.hpp"

namespace color_contrast {

// 3:1, the guidelines' figure for large text and for icons.
inline constexpr double kReadable = 3.0;
// 4.5:1, their figure for text of ordinary size.
inline constexpr double kReadableSmall = 4.5;
// Large text, in canvas units: the guidelines' 14 pt bold (the game's font is bold) is
// 18.7 CSS pixels, and the canvas lays 1080 units across a phone 360 CSS pixels wide.
inline constexpr float kLargeTextSize = 56;

// Relative luminance of an sRGB colour.
inline double Luminance(engine::Color c) {
  auto linear = [](float channel) {
    const double v = channel;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` drawn over the opaque `below` with its alpha, as the renderer blends.
inline engine::Color Over(engine::Color top, engine::Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

}  // namespace color_contrast
