#pragma once
// The pictures of the launcher's danger warning: soft white glows for the game to tint
// red and pulse.

#include "engine/core/Math.hpp"
#include "scenes/PixelCanvas.hpp"

namespace effect_pictures {

// The launcher band's glow: the band sits in the lower kBandHeight of the picture and
// glows along its inner edges, with a haze rising from its top edge into the room above.
inline constexpr engine::Vec2 kBandGlowSize{12.4f, 3.0f};
inline constexpr float kBandHeight = 2.6f;
void PaintBandGlow(PixelCanvas& canvas);

// A halo round the bullet waiting in the launcher, clear where the bullet covers it.
inline constexpr engine::Vec2 kBulletGlowSize{3.4f, 2.6f};
void PaintBulletGlow(PixelCanvas& canvas);

}  // namespace effect_pictures
