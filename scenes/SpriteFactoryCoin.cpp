#include "scenes/SpriteFactoryCoin.hpp"

#include <cmath>

#include "scenes/SpriteFactoryPaint.hpp"

namespace coin_pictures {

namespace {

using engine::Color;
using engine::Vec2;

// Turns a shade of grey (0 dark .. 1 light) into the paint of the coin.
using Palette = Color (*)(float shade);

Color GreyPalette(float shade) { return sprite_paint::Grey(shade); }

Color GoldPalette(float shade) {
  constexpr Color kDeep{0.62f, 0.36f, 0.05f};
  constexpr Color kGold{0.98f, 0.74f, 0.16f};
  constexpr Color kShine{1.0f, 0.95f, 0.62f};
  return shade < 0.85f ? engine::Lerp(kDeep, kGold, engine::Clamp01((shade - 0.55f) / 0.30f))
                       : engine::Lerp(kGold, kShine, engine::Clamp01((shade - 0.85f) / 0.15f));
}

// Light falls from the upper left: points up there are lighter by up to `spread`.
auto LitFromAbove(Palette palette, float shade, float spread, float radius) {
  return [=](Vec2 p) { return palette(shade + spread * 0.5f * (p.y - p.x * 0.5f) / radius); };
}

Polygon Star(Vec2 centre, float outer, float inner) {
  Polygon star;
  constexpr int kPoints = 5;
  for (int i = 0; i < 2 * kPoints; ++i) {
    const float radius = i % 2 == 0 ? outer : inner;
    const float degrees = 90.0f + 180.0f * static_cast<float>(i) / kPoints;
    star.points.push_back(centre + engine::Rotate({radius, 0}, degrees));
  }
  star.rounding = outer * 0.06f;
  return star;
}

void PaintCoin(PixelCanvas& canvas, Palette palette) {
  const float radius = canvas.halfSize().x - 0.75f / canvas.pixelsPerUnit();
  const float faceRadius = radius * 0.84f;
  const float ringRadius = radius * 0.68f;
  const float ringWidth = radius * 0.035f;
  const Vec2 emboss{radius * 0.025f, -radius * 0.025f};

  canvas.FillShaded(Disc{{0, 0}, radius}, LitFromAbove(palette, 0.66f, 0.16f, radius));
  canvas.FillShaded(Disc{{0, 0}, faceRadius}, LitFromAbove(palette, 0.90f, 0.12f, radius));
  // The engraved ring: a lit lower-right lip under a dark groove.
  canvas.Fill(OutlineOf(Disc{emboss, ringRadius}, ringWidth), palette(1.0f));
  canvas.Fill(OutlineOf(Disc{{0, 0}, ringRadius}, ringWidth), palette(0.68f));
  // The raised star: a shadow below right, a highlight above left, then the star itself.
  const float starOuter = radius * 0.46f, starInner = radius * 0.20f;
  canvas.Fill(Star(emboss * 1.6f, starOuter, starInner), palette(0.62f));
  canvas.Fill(Star(emboss * -1.0f, starOuter, starInner), palette(1.0f));
  canvas.FillShaded(Star({0, 0}, starOuter, starInner), LitFromAbove(palette, 0.86f, 0.10f, radius));
  // A glint on the rim.
  canvas.Fill(Disc{{-radius * 0.52f, radius * 0.58f}, radius * 0.07f}, Color{1, 1, 1, 0.7f}, radius * 0.08f);
}

}  // namespace

void PaintGrey(PixelCanvas& canvas) { PaintCoin(canvas, GreyPalette); }
void PaintGold(PixelCanvas& canvas) { PaintCoin(canvas, GoldPalette); }

}  // namespace coin_pictures
