/*
 * Draws the white signs around the launcher from round-pen strokes and simple filled shapes. Sizes
 * derive from the canvas's half size, so the signs scale with it. The caption is built letter by
 * letter into one set of strokes and filled once at the end.
 */
#include "scenes/SpriteFactoryLauncher.hpp"

#include <array>

#include "scenes/SpriteFactoryPaint.hpp"

namespace launcher_pictures {

namespace {

using engine::Vec2;
using sprite_paint::Grey;

// One capital drawn as strokes in a box of the given width and height whose bottom
// left corner is `at`.
void AddLetter(Strokes& pen, char letter, Vec2 at, float width, float height) {
  // Maps the letter's own 0 to 1 square, y up, onto its box; strokes stick out half a pen beyond
  // it.
  const auto p = [&](float x, float y) { return Vec2{at.x + x * width, at.y + y * height}; };
  switch (letter) {
    case 'N': pen.Line(p(0, 0), p(0, 1)).Line(p(0, 1), p(1, 0)).Line(p(1, 0), p(1, 1)); break;
    case 'E':
      pen.Line(p(1, 1), p(0, 1))
          .Line(p(0, 1), p(0, 0))
          .Line(p(0, 0), p(1, 0))
          .Line(p(0, 0.5f), p(0.8f, 0.5f));
      break;
    case 'X': pen.Line(p(0, 0), p(1, 1)).Line(p(0, 1), p(1, 0)); break;
    case 'T': pen.Line(p(0, 1), p(1, 1)).Line(p(0.5f, 1), p(0.5f, 0)); break;
    default: break;
  }
}

}  // namespace

void PaintNextCaption(PixelCanvas& canvas) {
  const Vec2 half = canvas.halfSize();
  const float penWidth = half.y * 0.36f;
  constexpr std::array<char, 4> kWord{'N', 'E', 'X', 'T'};
  constexpr float kGapShare = 0.45f;  // of a letter's width
  const float usable = 2 * half.x - penWidth;
  // Four letters and three gaps make 5.35 letter widths. With half sizes 1 and 0.25 the pen is
  // 0.09, the usable width 1.91 and a letter about 0.357 wide. One pen width was taken off because
  // the outer strokes overhang by half a pen at each end.
  const float letterWidth = usable / (kWord.size() + (kWord.size() - 1) * kGapShare);
  const float height = 2 * half.y - penWidth;
  Strokes pen(penWidth);
  float x = -half.x + penWidth * 0.5f;
  for (const char letter : kWord) {
    AddLetter(pen, letter, {x, -half.y + penWidth * 0.5f}, letterWidth, height);
    x += letterWidth * (1 + kGapShare);
  }
  canvas.Fill(pen, Grey(1));
}

void PaintQuestionMark(PixelCanvas& canvas) {
  // Everything scales with the half height alone, so a canvas much narrower than tall would clip
  // the hook.
  const float r = canvas.halfSize().y;
  const float pen = r * 0.17f;
  // The hook: an arc over the top, then down to the stem.
  canvas.Fill(Strokes(pen)
                  .Arc({0, r * 0.28f}, r * 0.3f, 160, -250)
                  .Line({r * 0.1f, r * 0.0f}, {0, -r * 0.12f})
                  .Line({0, -r * 0.12f}, {0, -r * 0.3f}),
              Grey(1));
  canvas.Fill(Disc{{0, -r * 0.6f}, pen * 0.62f}, Grey(1));
}

void PaintPauseSign(PixelCanvas& canvas) {
  const Vec2 half = canvas.halfSize();
  // Half sizes: with centres at 0.3 of the half width, the bars leave a gap of 0.26 of it between
  // them.
  const Vec2 bar{half.x * 0.17f, half.y * 0.62f};
  for (const float x : {-half.x * 0.3f, half.x * 0.3f}) {
    canvas.Fill(RoundedBox{{x, 0}, bar, bar.x * 0.45f}, Grey(1));
  }
}

}  // namespace launcher_pictures
