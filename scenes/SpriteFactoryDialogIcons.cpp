/*
 * Draws the button symbols in white and grey on square canvases whose origin is the middle;
 * SpriteFactory's picture table holds each painter as a function pointer. Both sound icons start
 * from one shared speaker, so it stays put when they are swapped. Some shapes scale with the
 * canvas, while the speaker, waves and cross use fixed units that suit the 1 by 1 size listed
 * there. Later fills cover earlier ones, so darker details come last.
 */
#include "scenes/SpriteFactoryDialogIcons.hpp"

#include <cmath>

#include "scenes/SpriteFactoryPaint.hpp"

namespace dialog_icons {

namespace {

using engine::Vec2;
using sprite_paint::Grey;

constexpr float kPi = 3.14159265f;

// Reads only the half width, so the canvas must be square. At 128 pixels per unit: 0.5 - 0.75 /
// 128 = 0.494.
float Radius(const PixelCanvas& canvas) { return canvas.halfSize().x - 0.75f / canvas.pixelsPerUnit(); }

// Body and cone in one outline, so the joint carries no seam. Shifted left to leave
// room for the waves or the cross.
void PaintSpeaker(PixelCanvas& canvas) {
  const Polygon speaker{
      {{-0.36f, -0.11f}, {-0.19f, -0.11f}, {0.0f, -0.3f}, {0.0f, 0.3f}, {-0.19f, 0.11f}, {-0.36f, 0.11f}},
      0.025f};
  canvas.Fill(speaker, Grey(1));
}

}  // namespace

void PaintRoundButton(PixelCanvas& canvas) {
  const float radius = Radius(canvas);
  const float lip = radius * 0.07f;
  // Lowered by the amount it is shrunk, so its bottom just reaches the full radius; the raised
  // face leaves a crescent 1.5 lips thick showing.
  canvas.Fill(Disc{{0, -lip}, radius - lip}, Grey(0.78f));
  canvas.FillShaded(Disc{{0, lip * 0.5f}, radius - lip}, sprite_paint::VerticalShade(canvas, 0.92f, 1.0f));
}

void PaintSoundOn(PixelCanvas& canvas) {
  PaintSpeaker(canvas);
  canvas.Fill(Strokes(0.065f).Arc({0.02f, 0}, 0.16f, -50, 100).Arc({0.02f, 0}, 0.31f, -50, 100), Grey(1));
}

void PaintSoundOff(PixelCanvas& canvas) {
  PaintSpeaker(canvas);
  canvas.Fill(Strokes(0.07f).Line({0.13f, -0.14f}, {0.39f, 0.14f}).Line({0.13f, 0.14f}, {0.39f, -0.14f}),
              Grey(1));
}

void PaintStar(PixelCanvas& canvas) {
  const float outer = Radius(canvas) * 0.9f;
  const float inner = outer * 0.42f;
  Polygon star;
  star.rounding = 0.03f;
  for (int i = 0; i < 10; ++i) {
    const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
    // Even steps are tips, the first pointing straight up, 36 degrees from each notch.
    const float r = i % 2 == 0 ? outer - star.rounding : inner;
    star.points.push_back({r * std::cos(angle), r * std::sin(angle) - 0.02f});
  }
  canvas.Fill(star, Grey(1));
}

void PaintPalette(PixelCanvas& canvas) {
  const float radius = Radius(canvas) * 0.88f;
  const Disc thumb{{radius * 0.3f, -radius * 0.42f}, radius * 0.17f};
  // The hole is cut from the shape before filling, so it stays unpainted.
  canvas.Fill(CutOut(RoundedBox{{0, 0}, {radius, radius * 0.82f}, radius * 0.8f}, thumb), Grey(1));
  // Darker spots: once tinted they read as paint of the button's colour family.
  for (const Vec2 spot : {Vec2{-0.5f, 0.2f}, Vec2{-0.12f, 0.48f}, Vec2{0.32f, 0.38f}, Vec2{-0.45f, -0.28f}}) {
    canvas.Fill(Disc{{spot.x * radius, spot.y * radius}, radius * 0.15f}, Grey(0.35f));
  }
}

void PaintHeart(PixelCanvas& canvas) {
  const float radius = Radius(canvas);
  const float lobe = radius * 0.5f;
  const float lobesY = radius * 0.28f;
  for (const float x : {-lobe, lobe}) canvas.Fill(Disc{{x * 0.9f, lobesY}, lobe}, Grey(1));
  // The point below, its sides running along the lobes' outer edges.
  const Polygon point{
      {{-radius * 0.9f, lobesY - lobe * 0.25f}, {radius * 0.9f, lobesY - lobe * 0.25f}, {0, -radius * 0.82f}},
      radius * 0.06f};
  canvas.Fill(point, Grey(1));
}

}  // namespace dialog_icons
