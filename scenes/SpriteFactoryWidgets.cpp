#include "scenes/SpriteFactoryWidgets.hpp"

#include <cmath>
#include <vector>

#include "scenes/SpriteFactoryPaint.hpp"

namespace widget_pictures {

namespace {

using engine::Vec2;
using sprite_paint::Grey;

constexpr float kOutline = 0.07f;  // world units of dark edge around the hand
constexpr float kInk = 0.16f;      // the outline's grey
constexpr float kCrease = 0.025f;  // half the width of the lines inside the hand

// The parts of a hand in the canvas's units; `scale` and `offset` place the whole
// hand, `fingerTop` is where the index finger ends before them.
struct Hand {
  RoundedBox finger;
  RoundedBox fist;
  std::vector<Disc> knuckles;
  Strokes thumb{0.26f};
  RoundedBox cuff;
  RoundedBox nail;
  Strokes creases{2 * kCrease};

  Hand(float scale, Vec2 offset, float fingerTop) {
    const auto at = [=](float x, float y) { return Vec2{x * scale + offset.x, y * scale + offset.y}; };
    const float fingerBottom = -0.15f;
    finger = {at(-0.2f, (fingerTop + fingerBottom) * 0.5f),
              {0.16f * scale, (fingerTop - fingerBottom) * 0.5f * scale},
              0.16f * scale};
    fist = {at(0.08f, -0.42f), {0.5f * scale, 0.4f * scale}, 0.24f * scale};
    for (const Vec2 k : {Vec2{0.1f, -0.06f}, Vec2{0.34f, -0.1f}, Vec2{0.53f, -0.17f}}) {
      knuckles.push_back({at(k.x, k.y), 0.14f * scale});
    }
    thumb = Strokes(0.26f * scale);
    thumb.Line(at(-0.4f, -0.62f), at(-0.58f, -0.22f));
    cuff = {at(0.06f, -0.86f), {0.34f * scale, 0.12f * scale}, 0.05f * scale};
    nail = {at(-0.2f, fingerTop - 0.15f), {0.095f * scale, 0.11f * scale}, 0.08f * scale};
    creases = Strokes(2 * kCrease * scale);
    creases.Line(at(0.22f, -0.19f), at(0.22f, -0.31f)).Line(at(0.44f, -0.24f), at(0.44f, -0.35f));
    creases.Line(at(-0.04f, -0.17f), at(-0.04f, -0.36f));
  }

  template <class Paint>
  void ForEachSkinPart(Paint&& paint) const {
    paint(finger);
    paint(fist);
    for (const Disc& knuckle : knuckles) paint(knuckle);
    paint(thumb);
  }
};

void PaintHandPicture(PixelCanvas& canvas, const Hand& hand) {
  const auto outline = [&](const auto& part) { canvas.Fill(GrownBy(part, kOutline), Grey(kInk)); };
  hand.ForEachSkinPart(outline);
  outline(hand.cuff);
  hand.ForEachSkinPart([&](const auto& part) { canvas.Fill(part, Grey(1)); });
  canvas.Fill(hand.cuff, Grey(0.82f));
  canvas.Fill(hand.creases, Grey(kInk, 0.55f));
  canvas.Fill(hand.nail, Grey(0.86f));
}

}  // namespace

void PaintHand(PixelCanvas& canvas) { PaintHandPicture(canvas, Hand(1, {0, 0}, 0.9f)); }

void PaintHandTap(PixelCanvas& canvas) { PaintHandPicture(canvas, Hand(0.92f, {0, -0.1f}, 0.72f)); }

void PaintTapRing(PixelCanvas& canvas) {
  // Kept off the border by more than its anti-aliased edge, which the quad would cut.
  const float radius = canvas.halfSize().x - 1.5f / canvas.pixelsPerUnit();
  const float band = radius * 0.09f;
  canvas.Fill(Disc{{0, 0}, radius - band}, Grey(1, 0.2f));
  canvas.Fill(OutlineOf(Disc{{0, 0}, radius - band}, band), Grey(1));
}

void PaintSpinner(PixelCanvas& canvas) {
  constexpr int kDots = 8;
  const float half = canvas.halfSize().x;
  const float ring = half * 0.72f;
  for (int i = 0; i < kDots; ++i) {
    // The leading dot at the top; each one counter-clockwise of it trails behind a
    // clockwise turn.
    const float t = static_cast<float>(i) / kDots;
    const float angle = 3.14159265f * (0.5f + 2 * t);
    const Vec2 centre{ring * std::cos(angle), ring * std::sin(angle)};
    canvas.Fill(Disc{centre, half * engine::Lerp(0.22f, 0.1f, t)}, Grey(1, engine::Lerp(1, 0.2f, t)));
  }
}

}  // namespace widget_pictures
