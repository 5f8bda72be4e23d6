#include "scenes/PixelCanvas.hpp"

namespace {

// Rgba8::FromColor does the same per channel; doing it here inline keeps the copy of a
// few hundred thousand pixels at start-up cheap.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(engine::Clamp01(value) * 255.0f + 0.5f); }

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, float pixelsPerUnit)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixelsPerUnit_(pixelsPerUnit),
      unitsPerPixel_(1 / pixelsPerUnit),
      halfSize_{static_cast<float>(width_) * 0.5f * unitsPerPixel_,
                static_cast<float>(height_) * 0.5f * unitsPerPixel_},
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void PixelCanvas::CopyTo(engine::Texture& texture) const {
  if (texture.width() != width_ || texture.height() != height_) return;
  engine::Rgba8* out = texture.MutablePixels();
  for (const Premultiplied& p : pixels_) {
    // Fully transparent pixels are stored as white rather than black, so bilinear
    // filtering at the edges does not pull a dark fringe into tinted shapes.
    if (p.a <= 0) {
      *out++ = engine::Rgba8{255, 255, 255, 0};
      continue;
    }
    const float unmultiply = 1 / p.a;
    *out++ = engine::Rgba8{ToByte(p.r * unmultiply), ToByte(p.g * unmultiply), ToByte(p.b * unmultiply),
                           ToByte(p.a)};
  }
}
