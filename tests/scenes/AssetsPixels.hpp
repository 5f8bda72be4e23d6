#pragma once
// Measurements on the pixels of a sprite, for the asset tests.

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.hpp"

namespace assets_test {

struct InkBox {
  int left = 0, bottom = 0, right = -1, top = -1;  // inclusive; empty when right < left
  int width() const { return right - left + 1; }
  int height() const { return top - bottom + 1; }
  float centreX() const { return static_cast<float>(left + right) * 0.5f; }
  float centreY() const { return static_cast<float>(bottom + top) * 0.5f; }
};

inline float Alpha(const engine::Texture& texture, int x, int y) {
  return static_cast<float>(texture.GetPixel(x, y).a) / 255.0f;
}

// Mean of the three colour channels, 0..1.
inline float Brightness(const engine::Texture& texture, int x, int y) {
  const engine::Rgba8 p = texture.GetPixel(x, y);
  return (static_cast<float>(p.r) + static_cast<float>(p.g) + static_cast<float>(p.b)) / (3 * 255.0f);
}

// Average opacity over the whole texture: 0 blank, 1 solid.
inline float MeanAlpha(const engine::Texture& texture) {
  double sum = 0;
  for (const engine::Rgba8& p : texture.pixels()) sum += p.a;
  return static_cast<float>(sum / (255.0 * static_cast<double>(texture.pixels().size())));
}

inline int CountPartlyCovered(const engine::Texture& texture) {
  return static_cast<int>(std::count_if(texture.pixels().begin(), texture.pixels().end(),
                                        [](const engine::Rgba8& p) { return p.a > 0 && p.a < 255; }));
}

// The smallest box holding every pixel more than half opaque.
inline InkBox FindInk(const engine::Texture& texture) {
  InkBox box{texture.width(), texture.height(), -1, -1};
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      if (texture.GetPixel(x, y).a <= 127) continue;
      box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
    }
  }
  return box;
}

// The most opaque pixel on the texture's outermost rows and columns.
inline float MaxBorderAlpha(const engine::Texture& texture) {
  float most = 0;
  const int w = texture.width(), h = texture.height();
  for (int x = 0; x < w; ++x) most = std::max({most, Alpha(texture, x, 0), Alpha(texture, x, h - 1)});
  for (int y = 0; y < h; ++y) most = std::max({most, Alpha(texture, 0, y), Alpha(texture, w - 1, y)});
  return most;
}

// Fraction of pixels whose opacity differs by more than a quarter between two
// textures of the same size.
inline float DifferingFraction(const engine::Texture& a, const engine::Texture& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    if (std::abs(static_cast<int>(a.pixels()[i].a) - static_cast<int>(b.pixels()[i].a)) > 64) ++differing;
  }
  return static_cast<float>(differing) / static_cast<float>(a.pixels().size());
}

}  // namespace assets_test
