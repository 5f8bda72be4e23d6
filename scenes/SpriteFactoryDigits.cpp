#include "scenes/SpriteFactoryDigits.hpp"

#include "scenes/PixelCanvasShapes.hpp"

namespace {

// Glyphs are designed in a box kGlyphWidth wide and 1 tall, y up, with the pen's centre
// line on the box; the pen's width is kPenWidth of the glyph height.
constexpr float kGlyphWidth = 0.62f;
constexpr float kPenWidth = 0.19f;
constexpr float kHalfWidth = kGlyphWidth * 0.5f;
// Room left around the ink so the anti-aliased edge never touches the texture's border.
constexpr float kSparePixels = 1.5f;

// Places glyph-box points on the canvas; `turned` draws the glyph rotated half a turn
// (a 9 is a turned 6).
class GlyphPen {
 public:
  GlyphPen(const PixelCanvas& canvas, bool turned)
      : turned_(turned), scale_(GlyphScale(canvas)), strokes_(kPenWidth * scale_) {}

  GlyphPen& Line(engine::Vec2 from, engine::Vec2 to) {
    strokes_.Line(Place(from), Place(to));
    return *this;
  }
  GlyphPen& Arc(engine::Vec2 centre, float radius, float fromDegrees, float sweepDegrees) {
    strokes_.Arc(Place(centre), radius * scale_, fromDegrees + (turned_ ? 180.0f : 0.0f), sweepDegrees);
    return *this;
  }
  GlyphPen& Ring(engine::Vec2 centre, float radius) { return Arc(centre, radius, 0, 360); }
  const Strokes& strokes() const { return strokes_; }

 private:
  engine::Vec2 Place(engine::Vec2 glyphPoint) const {
    const engine::Vec2 fromCentre{glyphPoint.x - kHalfWidth, glyphPoint.y - 0.5f};
    return turned_ ? fromCentre * -scale_ : fromCentre * scale_;
  }

  // World units per glyph-box unit. The pen's half width sits outside the box, so it
  // counts against the height.
  static float GlyphScale(const PixelCanvas& canvas) {
    const float spare = kSparePixels / canvas.pixelsPerUnit();
    return (2 * canvas.halfSize().y - 2 * spare) / (1 + kPenWidth);
  }

  bool turned_;
  float scale_;
  Strokes strokes_;
};

void DrawZero(GlyphPen& pen) {
  const float r = kHalfWidth;
  pen.Line({0, r}, {0, 1 - r}).Line({kGlyphWidth, r}, {kGlyphWidth, 1 - r});
  pen.Arc({r, 1 - r}, r, 0, 180).Arc({r, r}, r, 180, 180);
}

void DrawOne(GlyphPen& pen) {
  const float stem = 0.40f;
  pen.Line({stem, 0}, {stem, 1}).Line({stem, 1}, {0.10f, 0.78f});
}

void DrawTwo(GlyphPen& pen) {
  const float r = kHalfWidth;
  // The bowl turns clockwise from the upper left down to its lower right, where the
  // stroke heads straight for the foot.
  pen.Arc({r, 1 - r}, r, 160, -205);
  const engine::Vec2 bowlEnd{r + r * 0.7071f, 1 - r - r * 0.7071f};
  pen.Line(bowlEnd, {0, 0}).Line({0, 0}, {kGlyphWidth, 0});
}

void DrawThree(GlyphPen& pen) {
  // Two bowls that meet where the top one's radius and the bottom one's add up to half
  // the height; the bottom bowl is the larger, as in handwriting.
  const float top = 0.225f, bottom = 0.275f;
  const float waist = 1 - 2 * top;
  const engine::Vec2 topCentre{kGlyphWidth - top - 0.03f, 1 - top};
  const engine::Vec2 bottomCentre{kGlyphWidth - bottom, bottom};
  pen.Arc(topCentre, top, 155, -245).Arc(bottomCentre, bottom, 90, -255);
  pen.Line({0.20f, waist}, {topCentre.x, waist});
}

void DrawFour(GlyphPen& pen) {
  const float stem = 0.47f, bar = 0.30f;
  pen.Line({stem, 0}, {stem, 1}).Line({stem, 1}, {0, bar}).Line({0, bar}, {kGlyphWidth, bar});
}

void DrawFive(GlyphPen& pen) {
  const float r = 0.315f;
  const engine::Vec2 bowlCentre{kGlyphWidth - r, r};
  const engine::Vec2 stemFoot{0.05f, 0.56f};
  pen.Line({kGlyphWidth - 0.02f, 1}, {0.08f, 1}).Line({0.08f, 1}, stemFoot);
  // The bowl starts at the stem's foot and sweeps clockwise round to the lower left.
  pen.Line(stemFoot, {bowlCentre.x - r * 0.55f, bowlCentre.y + r * 0.83f});
  pen.Arc(bowlCentre, r, 124, -270);
}

// Also the 9, turned half a turn.
void DrawSix(GlyphPen& pen) {
  const float r = kHalfWidth;
  pen.Ring({r, r}, r);
  pen.Line({0, r}, {0, 1 - r}).Arc({r, 1 - r}, r, 180, -130);
}

void DrawSeven(GlyphPen& pen) { pen.Line({0, 1}, {kGlyphWidth, 1}).Line({kGlyphWidth, 1}, {0.16f, 0}); }

void DrawEight(GlyphPen& pen) {
  const float top = 0.215f, bottom = 0.285f;
  pen.Ring({kHalfWidth, 1 - top}, top).Ring({kHalfWidth, bottom}, bottom);
}

void DrawPlus(GlyphPen& pen) {
  const float arm = 0.29f;
  pen.Line({kHalfWidth - arm, 0.5f}, {kHalfWidth + arm, 0.5f})
      .Line({kHalfWidth, 0.5f - arm}, {kHalfWidth, 0.5f + arm});
}

// The sign of the chain counter: the plus's arms turned an eighth of a turn, a little
// shorter so its ends stay as far out as the plus's.
void DrawTimes(GlyphPen& pen) {
  const float arm = 0.21f;
  pen.Line({kHalfWidth - arm, 0.5f - arm}, {kHalfWidth + arm, 0.5f + arm})
      .Line({kHalfWidth - arm, 0.5f + arm}, {kHalfWidth + arm, 0.5f - arm});
}

// The letters of abbreviated values, in the digits' box and stroke so "16K" reads as one
// word with its number.
void DrawK(GlyphPen& pen) {
  const engine::Vec2 armFoot{0, 0.38f};
  const engine::Vec2 legTop{0.22f, 0.60f};  // on the arm, so the leg grows out of it
  pen.Line({0, 0}, {0, 1}).Line({kGlyphWidth, 1}, armFoot).Line(legTop, {kGlyphWidth, 0});
}

// The M needs more room than a digit: its stems stand a little outside the box, which the
// picture's margin allows, so the V between them stays open.
void DrawM(GlyphPen& pen) {
  const float left = -0.03f, right = kGlyphWidth + 0.03f;
  const engine::Vec2 vee{kHalfWidth, 0.36f};
  pen.Line({left, 0}, {left, 1}).Line({left, 1}, vee).Line(vee, {right, 1}).Line({right, 1}, {right, 0});
}

void DrawG(GlyphPen& pen) {
  const float r = kHalfWidth, bar = 0.46f;
  pen.Line({0, r}, {0, 1 - r}).Arc({r, 1 - r}, r, 25, 155).Arc({r, r}, r, 180, 180);
  pen.Line({kGlyphWidth, r}, {kGlyphWidth, bar}).Line({kHalfWidth + 0.03f, bar}, {kGlyphWidth, bar});
}

void DrawGlyph(char glyph, GlyphPen& pen) {
  switch (glyph) {
    case '0': DrawZero(pen); break;
    case '1': DrawOne(pen); break;
    case '2': DrawTwo(pen); break;
    case '3': DrawThree(pen); break;
    case '4': DrawFour(pen); break;
    case '5': DrawFive(pen); break;
    case '6':
    case '9': DrawSix(pen); break;
    case '7': DrawSeven(pen); break;
    case '8': DrawEight(pen); break;
    case '+': DrawPlus(pen); break;
    case NumberSpriteSource::kTimes: DrawTimes(pen); break;
    case 'K': DrawK(pen); break;
    case 'M': DrawM(pen); break;
    case 'G': DrawG(pen); break;
    default: break;
  }
}

}  // namespace

void StrokeDigitPainter::Paint(char glyph, PixelCanvas& canvas) const {
  GlyphPen pen(canvas, glyph == '9');
  DrawGlyph(glyph, pen);
  if (!pen.strokes().empty()) canvas.Fill(pen.strokes(), engine::Color::White());
}
