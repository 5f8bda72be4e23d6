#pragma once
// A painting surface for the pictures the game draws at start-up. Shapes are placed in
// world units with (0, 0) at the centre of the picture and y up, so the factory code
// reads in the same units as the board; the canvas turns their signed distance into
// coverage, which gives every edge one pixel of anti-aliasing whatever the resolution.
//
// Paint is laid on with "over" blending in premultiplied floats, so layers stack like
// they would in a drawing program; CopyTo converts to the straight-alpha RGBA8 that
// textures hold.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Rect.hpp"
#include "engine/render/Texture.hpp"

class PixelCanvas {
 public:
  PixelCanvas(int width, int height, float pixelsPerUnit);

  int width() const { return width_; }
  int height() const { return height_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Half the picture's size in world units: the canvas spans -halfSize .. +halfSize.
  engine::Vec2 halfSize() const { return halfSize_; }

  // A shape is anything with `float Distance(Vec2) const` (negative inside, in units)
  // and `Rect Bounds() const` (in units). `colorAt` is called with the point in units
  // for every pixel the shape touches. `feather` widens the anti-aliased edge, in units,
  // for soft shapes such as glows; the edge is never narrower than one pixel.
  template <class Shape, class Shader>
  void FillShaded(const Shape& shape, Shader&& colorAt, float feather = 0);

  template <class Shape>
  void Fill(const Shape& shape, engine::Color color, float feather = 0) {
    FillShaded(
        shape, [color](engine::Vec2) { return color; }, feather);
  }

  // The texture must be the canvas's size; one of any other size is left alone.
  void CopyTo(engine::Texture& texture) const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };

  // Both run for every pixel a shape touches, so they live here where they inline.
  engine::Vec2 PixelCentre(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) * unitsPerPixel_ - halfSize_.x,
            (static_cast<float>(y) + 0.5f) * unitsPerPixel_ - halfSize_.y};
  }
  void Blend(int x, int y, engine::Color color, float coverage) {
    Premultiplied& dst =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    const float alpha = engine::Clamp01(color.a) * coverage;
    const float keep = 1 - alpha;
    dst.r = color.r * alpha + dst.r * keep;
    dst.g = color.g * alpha + dst.g * keep;
    dst.b = color.b * alpha + dst.b * keep;
    dst.a = alpha + dst.a * keep;
  }

  int width_;
  int height_;
  float pixelsPerUnit_;
  float unitsPerPixel_;
  engine::Vec2 halfSize_;
  std::vector<Premultiplied> pixels_;
};

template <class Shape, class Shader>
void PixelCanvas::FillShaded(const Shape& shape, Shader&& colorAt, float feather) {
  const float edgePixels = std::max(1.0f, feather * pixelsPerUnit_);
  const engine::Rect bounds = shape.Bounds();
  const engine::Vec2 half = halfSize_;
  // Pad by the edge so the fade outside the shape is painted too.
  const float pad = edgePixels;
  const int x0 = std::max(0, static_cast<int>(std::floor((bounds.x + half.x) * pixelsPerUnit_ - pad)));
  const int y0 = std::max(0, static_cast<int>(std::floor((bounds.y + half.y) * pixelsPerUnit_ - pad)));
  const int x1 = std::min(
      width_, static_cast<int>(std::ceil((bounds.x + bounds.width + half.x) * pixelsPerUnit_ + pad)));
  const int y1 = std::min(
      height_, static_cast<int>(std::ceil((bounds.y + bounds.height + half.y) * pixelsPerUnit_ + pad)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const engine::Vec2 p = PixelCentre(x, y);
      const float coverage = engine::Clamp01(0.5f - shape.Distance(p) * pixelsPerUnit_ / edgePixels);
      if (coverage > 0) Blend(x, y, colorAt(p), coverage);
    }
  }
}
