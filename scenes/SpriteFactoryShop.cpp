/*
 * Paints the theme shop's pictures, each on a canvas of its own. Backdrops, mystery picture,
 * frames and slot backing share one corner radius and one inset box, so they line up when stacked
 * in a slot. Only the backdrops read a Theme; the other pictures have their colours written here.
 */
#include "scenes/SpriteFactoryShop.hpp"

#include <cmath>

#include "scenes/SpriteFactoryPaint.hpp"

namespace shop_pictures {

namespace {

using engine::Color;
using engine::Vec2;
using sprite_paint::CanvasBox;
using sprite_paint::Grey;

constexpr float kCorner = 0.16f;

// The board's frame at either side of the little scene, as on the battle screen.
void PaintFrameSides(const Theme& theme, PixelCanvas& canvas) {
  // On a canvas 1.6 wide the bars stand at 0.715 either side of the centre, and they stop 0.2
  // short of the top and bottom.
  const float x = canvas.halfSize().x - 0.085f;
  for (const float side : {-x, x}) {
    canvas.Fill(RoundedBox{{side, 0}, {0.022f, canvas.halfSize().y - 0.2f}, 0.022f}, theme.borderColor);
  }
}

// A four-pointed twinkle, its sides drawn in towards the middle.
Polygon Twinkle(Vec2 centre, float radius) {
  constexpr int kPoints = 4;
  Polygon star;
  for (int i = 0; i < 2 * kPoints; ++i) {
    const float angle = 3.14159265f * static_cast<float>(i) / kPoints;
    // Even steps are the tips, odd ones the notches between them: a radius of 0.13 gives notches
    // at about 0.036.
    const float r = i % 2 == 0 ? radius : radius * 0.28f;
    star.points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return star;
}

void PaintGift(PixelCanvas& canvas) {
  const Color box{0.88f, 0.27f, 0.45f, 1};
  const Color lid{0.97f, 0.4f, 0.56f, 1};
  const Color ribbon{1.0f, 0.8f, 0.25f, 1};
  canvas.Fill(RoundedBox{{0, 0.02f}, {0.36f, 0.28f}, 0.05f}, box);
  canvas.Fill(RoundedBox{{0, 0.36f}, {0.42f, 0.09f}, 0.04f}, lid);
  // Painted after the box and the lid because it crosses both, from -0.25 up to the lid's top at
  // 0.45.
  canvas.Fill(RoundedBox{{0, 0.1f}, {0.075f, 0.35f}, 0.02f}, ribbon);
  for (const float side : {-1.0f, 1.0f}) {
    canvas.Fill(OutlineOf(Disc{{side * 0.14f, 0.55f}, 0.1f}, 0.035f), ribbon);
  }
  // The knot comes last, to cover the place where the two loops meet.
  canvas.Fill(Disc{{0, 0.49f}, 0.065f}, ribbon);
}

// The centre line for a frame's stroke, moved in by half the stroke so that its outer edge matches
// the slot's. The radius shrinks by the same amount, 0.16 to 0.11 for the thick frame, which keeps
// the corners concentric; halfWidth must therefore stay below kCorner.
RoundedBox FrameBand(const PixelCanvas& canvas, float halfWidth) {
  const RoundedBox outer = CanvasBox(canvas, kCorner);
  return {outer.centre, {outer.halfSize.x - halfWidth, outer.halfSize.y - halfWidth}, kCorner - halfWidth};
}

}  // namespace

// The name carries the enumerator's number, so renumbering ThemeId renames the pictures.
std::string ThemePictureName(ThemeId id) { return "ShopTheme" + std::to_string(static_cast<int>(id)); }

void PaintTheme(const Theme& theme, PixelCanvas& canvas) {
  canvas.Fill(CanvasBox(canvas, kCorner), theme.bgColor);
  PaintFrameSides(theme, canvas);
}

void PaintMystery(PixelCanvas& canvas) {
  canvas.FillShaded(CanvasBox(canvas, kCorner), [&canvas](Vec2 p) {
    const float up = (p.y + canvas.halfSize().y) / (2 * canvas.halfSize().y);
    return engine::Lerp(Color{0.16f, 0.18f, 0.34f, 1}, Color{0.27f, 0.3f, 0.52f, 1}, up);
  });
  // High in the picture, clear of the price tag over its lower edge.
  PaintGift(canvas);
  canvas.Fill(Twinkle({-0.56f, 0.56f}, 0.13f), Grey(1));
  canvas.Fill(Twinkle({0.58f, 0.16f}, 0.1f), Grey(1));
  canvas.Fill(Twinkle({-0.56f, -0.1f}, 0.07f), Grey(1, 0.85f));
}

void PaintFrameSelected(PixelCanvas& canvas) {
  const float halfWidth = 0.05f;
  canvas.Fill(OutlineOf(FrameBand(canvas, halfWidth), halfWidth), Color{1.0f, 0.8f, 0.25f, 1});
}

void PaintFrameUnselected(PixelCanvas& canvas) {
  const float halfWidth = 0.012f;
  canvas.Fill(OutlineOf(FrameBand(canvas, halfWidth), halfWidth), Grey(0.62f, 0.75f));
}

void PaintSlotBack(PixelCanvas& canvas) { canvas.Fill(CanvasBox(canvas, kCorner), Grey(1)); }

void PaintBox(PixelCanvas& canvas) {
  canvas.FillShaded(CanvasBox(canvas, 0.14f), sprite_paint::VerticalShade(canvas, 0.95f, 1.0f));
}

}  // namespace shop_pictures
