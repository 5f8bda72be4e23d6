#include "scenes/SpriteFactoryEffects.hpp"

#include <algorithm>
#include <cmath>

#include "scenes/SpriteFactoryPaint.hpp"

namespace effect_pictures {

namespace {

using engine::Vec2;
using sprite_paint::CanvasBox;
using sprite_paint::Grey;
using sprite_paint::SmoothStep;

constexpr float kBlockHalf = 1.15f;  // a block in the launcher is 2.3 units square

}  // namespace

void PaintBandGlow(PixelCanvas& canvas) {
  const Vec2 half = canvas.halfSize();
  const float bandTop = -half.y + kBandHeight;
  canvas.FillShaded(CanvasBox(canvas, 0), [=](Vec2 p) {
    const float toSide = half.x - std::fabs(p.x);
    float alpha = 0;
    if (p.y <= bandTop) {
      const float toEdge = std::min({toSide, bandTop - p.y, p.y + half.y});
      alpha = 0.9f * (1 - SmoothStep(0, 0.5f, toEdge));
    } else {
      // Strongest over the middle, where the board comes down.
      const float rise = (p.y - bandTop) / (half.y - bandTop);
      alpha = 0.75f * (1 - SmoothStep(0, 1, rise)) * SmoothStep(0, 1.5f, toSide);
    }
    return Grey(1, alpha);
  });
}

void PaintBulletGlow(PixelCanvas& canvas) {
  const RoundedBox block{{0, 0}, {kBlockHalf, kBlockHalf}, 0.3f};
  const Vec2 half = canvas.halfSize();
  const float reach = half.x - kBlockHalf;
  canvas.FillShaded(CanvasBox(canvas, 0), [=](Vec2 p) {
    const float out = block.Distance(p);
    // Fades in over the block's edge and out towards the picture's own edges.
    const float glow = SmoothStep(-0.25f, 0.05f, out) * (1 - SmoothStep(0.05f, reach, out));
    const float fit = SmoothStep(0, 0.2f, half.y - std::fabs(p.y));
    return Grey(1, glow * fit);
  });
}

}  // namespace effect_pictures
