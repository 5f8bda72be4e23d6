/*
 * Paints the interface and effect pictures in white and grey, so a tint can colour them later. The
 * painters keep no state between calls: each one takes its measures from the canvas it is given,
 * whose origin is its centre, and fills shapes onto it. Later fills lie over earlier ones, so the
 * order of the calls within a painter is the order of its layers. The crown alone is laid out in
 * fixed canvas units instead of following the canvas's size.
 */
#include "scenes/SpriteFactoryIcons.hpp"

#include <cmath>

#include "scenes/SpriteFactoryPaint.hpp"

namespace icon_pictures {

namespace {

using engine::Color;
using engine::Vec2;
using sprite_paint::CanvasBox;
using sprite_paint::Grey;
using sprite_paint::SmoothStep;

// Three quarters of a pixel in canvas units, the same margin CanvasBox keeps, for round shapes. At
// 96 pixels per unit it is about 0.008.
float EdgeInset(const PixelCanvas& canvas) { return 0.75f / canvas.pixelsPerUnit(); }

// A four-point star whose sides curve inwards: a superellipse with an exponent under 1.
Polygon FourPointStar(float radius) {
  // Divisible by four, so steps 0, 16, 32 and 48 land on the tips and none is cut blunt.
  constexpr int kSteps = 64;
  constexpr float kExponent = 0.72f;
  Polygon star;
  for (int i = 0; i < kSteps; ++i) {
    const float angle = 2 * 3.14159265f * static_cast<float>(i) / kSteps;
    const float c = std::cos(angle), s = std::sin(angle);
    // The power is taken of the magnitude and the sign put back afterwards, because a negative
    // base with a fractional exponent gives NaN. At 45 degrees 0.707 to the power 2.78 is about
    // 0.38, so the side passes only 0.54 of the radius from the centre.
    star.points.push_back({std::copysign(std::pow(std::fabs(c), 2 / kExponent), c) * radius,
                           std::copysign(std::pow(std::fabs(s), 2 / kExponent), s) * radius});
  }
  return star;
}

}  // namespace

void PaintPixel(PixelCanvas& canvas) { canvas.Fill(RoundedBox{{0, 0}, canvas.halfSize(), 0}, Grey(1)); }

void PaintCircle(PixelCanvas& canvas) {
  const float radius = canvas.halfSize().x - EdgeInset(canvas);
  // Opaque out to 55% of the radius, then fading to nothing at the edge; at 77.5% the alpha is one
  // half.
  canvas.FillShaded(Disc{{0, 0}, radius}, [radius](Vec2 p) {
    const float fromCentre = canvas_shapes::Length(p) / radius;
    return Grey(1, 1 - SmoothStep(0.55f, 1.0f, fromCentre));
  });
}

void PaintCrown(PixelCanvas& canvas) {
  const Polygon body{{{-0.36f, -0.20f},
                      {0.36f, -0.20f},
                      {0.42f, 0.20f},
                      {0.19f, 0.01f},
                      {0, 0.29f},
                      {-0.19f, 0.01f},
                      {-0.42f, 0.20f}},
                     0.025f};
  canvas.FillShaded(body, sprite_paint::VerticalShade(canvas, 0.86f, 1.0f));
  // Each ball's centre sits 0.05 or 0.06 above its point, less than the ball's radius, so ball and
  // point overlap without a gap.
  for (const Vec2 tip : {Vec2{-0.42f, 0.25f}, Vec2{0, 0.35f}, Vec2{0.42f, 0.25f}}) {
    canvas.Fill(Disc{tip, 0.065f}, Grey(1));
  }
  // The band's top edge, at -0.195, just overlaps the body's foot at -0.20.
  const RoundedBox band{{0, -0.28f}, {0.39f, 0.085f}, 0.05f};
  canvas.Fill(band, Grey(0.84f));
  for (const float x : {-0.22f, 0.0f, 0.22f}) canvas.Fill(Disc{{x, -0.28f}, 0.04f}, Grey(1));
}

void PaintPanel(PixelCanvas& canvas) {
  canvas.FillShaded(CanvasBox(canvas, 0.32f), sprite_paint::VerticalShade(canvas, 0.95f, 1.0f));
}

void PaintButton(PixelCanvas& canvas) {
  const RoundedBox pill = CanvasBox(canvas, canvas.halfSize().y);
  const float lip = 0.08f;
  canvas.Fill(pill, Grey(0.78f));
  // Raised by half the lip and shortened by as much: the top edges coincide, while the bottom edge
  // ends 0.08 above the pill's and leaves the darker strip showing.
  const RoundedBox face{{0, lip * 0.5f}, {pill.halfSize.x, pill.halfSize.y - lip * 0.5f}, pill.radius};
  canvas.FillShaded(face, sprite_paint::VerticalShade(canvas, 0.92f, 1.0f));
}

void PaintBarTrack(PixelCanvas& canvas) {
  const float pen = canvas.halfSize().y * 0.3f;
  const RoundedBox bar = CanvasBox(canvas, canvas.halfSize().y);
  // The stroke's centre line, half a pen inside the bar, so that its outer edge falls on the bar's
  // own edge.
  const RoundedBox middle{
      bar.centre, {bar.halfSize.x - pen / 2, bar.halfSize.y - pen / 2}, bar.radius - pen / 2};
  canvas.Fill(OutlineOf(middle, pen / 2), Grey(1));
}

void PaintBarFill(PixelCanvas& canvas) { canvas.Fill(CanvasBox(canvas, canvas.halfSize().y), Grey(1)); }

void PaintColumnHighlight(PixelCanvas& canvas) {
  const Vec2 half = canvas.halfSize();
  const float sideFade = half.x * 0.45f;
  canvas.FillShaded(CanvasBox(canvas, 0), [=](Vec2 p) {
    const float across = SmoothStep(0, sideFade, half.x - std::fabs(p.x));
    const float up = (p.y + half.y) / (2 * half.y);
    // The square root makes the light drop quickly near the launcher: a quarter of the way up it
    // is already 0.24, halfway from 0.42 to 0.06. The first SmoothStep has its edges reversed to
    // fade out over the top tenth; the second fades in over the lowest fiftieth.
    const float alongColumn =
        engine::Lerp(0.42f, 0.06f, std::sqrt(up)) * SmoothStep(1.0f, 0.9f, up) * SmoothStep(0.0f, 0.02f, up);
    return Grey(1, across * alongColumn);
  });
}

void PaintGlassBurst(PixelCanvas& canvas) {
  const float radius = canvas.halfSize().x - EdgeInset(canvas);
  // Clear in the middle, thickening towards a crisp bright rim.
  canvas.FillShaded(Disc{{0, 0}, radius}, [radius](Vec2 p) {
    const float fromCentre = canvas_shapes::Length(p) / radius;
    const float glow = SmoothStep(0.45f, 1.0f, fromCentre);
    // Squaring keeps the middle clear for longer: at 72.5% of the radius the alpha is 0.2 where
    // the plain step would give 0.4.
    return Grey(1, glow * glow * 0.8f);
  });
  canvas.Fill(OutlineOf(Disc{{0, 0}, radius * 0.93f}, radius * 0.025f), Grey(1, 0.95f));
  canvas.Fill(OutlineOf(Disc{{0, 0}, radius * 0.78f}, radius * 0.01f), Grey(1, 0.45f));
}

void PaintSparkle(PixelCanvas& canvas) {
  const float radius = canvas.halfSize().x - EdgeInset(canvas);
  canvas.Fill(Disc{{0, 0}, radius * 0.22f}, Grey(1, 0.6f), radius * 0.3f);
  canvas.Fill(FourPointStar(radius), Grey(1));
}

}  // namespace icon_pictures
