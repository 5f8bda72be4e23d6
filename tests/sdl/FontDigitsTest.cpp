// Block numbers rasterised from the font: white glyphs centred in the digit box, the
// digits sharing one size that fills the box, and the game's sprites repainted in place.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/FontDigits.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/TtfSession.hpp"
#include "scenes/SpriteFactory.hpp"

namespace {

// The digit sprites' canvas: 0.75 x 1 units at 96 pixels per unit.
constexpr int kWidth = 72;
constexpr int kHeight = 96;

// Bounds are inclusive and rows count upwards. The starting values are inside out, so a glyph
// without ink has a width of 0 - 1 - 72 + 1 = -72 and fails the check for a positive width.
struct InkBox {
  int left = kWidth, right = -1, bottom = kHeight, top = -1;
  int width() const { return right - left + 1; }
  int height() const { return top - bottom + 1; }
  // The added 1 counts the last pixel's full width: columns 10 to 61 give (71 + 1) / 2 = 36, the
  // middle of a 72 pixel canvas.
  float centreX() const { return (static_cast<float>(left + right) + 1) * 0.5f; }
  float centreY() const { return (static_cast<float>(bottom + top) + 1) * 0.5f; }
};

InkBox InkOf(const engine::Texture& texture, bool& allWhite) {
  InkBox box;
  allWhite = true;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      const engine::Rgba8 p = texture.GetPixel(x, y);
      // Colour is checked on every pixel with some alpha, so a dark fringe is caught too, while
      // the box below grows only from pixels at least half opaque.
      if (p.a > 0 && (p.r < 250 || p.g < 250 || p.b < 250)) allWhite = false;
      if (p.a < 128) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.bottom = std::min(box.bottom, y);
      box.top = std::max(box.top, y);
    }
  }
  return box;
}

class FontDigitsTest : public ::testing::Test {
 protected:
  // The session has to be up before the painter loads the font; a failed ASSERT here keeps the
  // test body from running with a null painter.
  void SetUp() override {
    ASSERT_TRUE(ttf_.ok());
    const std::optional<engine::FontFile>& font = engine::GameFont();
    ASSERT_TRUE(font && font->wanted);
    painter_ = app::FontDigitPainter::Load(font->path);
    ASSERT_NE(painter_, nullptr);
  }

  InkBox Paint(char glyph, bool& allWhite) {
    // A new canvas for each glyph, so no ink of the previous one is measured.
    PixelCanvas canvas(kWidth, kHeight, 96);
    painter_->Paint(glyph, canvas);
    engine::Texture texture("glyph", kWidth, kHeight);
    canvas.CopyTo(texture);
    return InkOf(texture, allWhite);
  }

  // Declared before the painter, so it is destroyed after it and the painter never outlives the
  // TTF session.
  engine::TtfSession ttf_;
  std::unique_ptr<app::FontDigitPainter> painter_;
};

TEST_F(FontDigitsTest, GlyphsAreWhiteCentredAndTheDigitsFillTheBox) {
  int tallest = 0, widest = 0, plusHeight = 0;
  for (const char glyph : digit_glyphs::kGlyphs) {
    bool allWhite = false;
    const InkBox ink = Paint(glyph, allWhite);
    ASSERT_GT(ink.width(), 0) << glyph;
    EXPECT_TRUE(allWhite) << glyph;
    // The middle is column 36 and row 48, with two pixels allowed either way for rounding and
    // uneven glyph shapes.
    EXPECT_NEAR(ink.centreX(), kWidth / 2.0f, 2.0f) << glyph;
    EXPECT_NEAR(ink.centreY(), kHeight / 2.0f, 2.0f) << glyph;
    EXPECT_GE(ink.left, 1) << glyph << ": the edge stays clear";
    EXPECT_LE(ink.right, kWidth - 2) << glyph;
    EXPECT_GE(ink.bottom, 1) << glyph;
    EXPECT_LE(ink.top, kHeight - 2) << glyph;
    // The plus and the times sign stay out of the maxima, which are meant to show how far the
    // digits alone fill the box.
    if (glyph == '+') {
      plusHeight = ink.height();
    } else if (glyph != NumberSpriteSource::kTimes) {
      tallest = std::max(tallest, ink.height());
      widest = std::max(widest, ink.width());
    }
  }
  // Integer arithmetic: with digits 90 pixels tall the limit is 81, so the plus may be at most 80.
  EXPECT_LT(plusHeight, tallest * 9 / 10) << "the plus keeps its size beside the digits";
  // One side of the box is filled up to its margin.
  EXPECT_TRUE(tallest >= kHeight - 6 || widest >= kWidth - 6) << tallest << " x " << widest;
}

TEST_F(FontDigitsTest, TheChainCounterSignIsTheFontsOwnTimesSign) {
  const std::optional<engine::FontFile>& font = engine::GameFont();
  // Opened apart from the painter, just to ask the font file itself whether it has the character.
  TTF_Font* opened = TTF_OpenFont(font->path.c_str(), 32);
  ASSERT_NE(opened, nullptr);
  EXPECT_NE(TTF_GlyphIsProvided32(opened, 0xD7), 0) << "the game's font has ×";
  TTF_CloseFont(opened);
  PixelCanvas fromFont(kWidth, kHeight, 96), fromStrokes(kWidth, kHeight, 96);
  // Both painters draw the same sign on canvases of the same size, so equal pixels would mean the
  // font was not used.
  painter_->Paint(NumberSpriteSource::kTimes, fromFont);
  StrokeDigitPainter().Paint(NumberSpriteSource::kTimes, fromStrokes);
  engine::Texture a("font", kWidth, kHeight), b("strokes", kWidth, kHeight);
  fromFont.CopyTo(a);
  fromStrokes.CopyTo(b);
  EXPECT_NE(a.pixels(), b.pixels()) << "drawn by the font, not the stand-in";
  bool allWhite = false;
  const InkBox times = Paint(NumberSpriteSource::kTimes, allWhite);
  const InkBox seven = Paint('7', allWhite);
  EXPECT_LT(times.height(), seven.height()) << "a sign, smaller than the digits";
  // For a seven 84 pixels tall the sign must be 29 to 83 pixels tall.
  EXPECT_GT(times.height(), seven.height() / 3);
}

TEST(UseFontDigitsTest, TheGameDigitsAreRepaintedInPlace) {
  const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  const std::string name = SpriteFactory::DigitSpriteName('7');
  const engine::Sprite* sprite = assets->Sprite(name);
  const engine::Texture* texture = assets->sprites.FindTexture(name);
  // A copy, because the texture is repainted in place and a reference would be compared with
  // itself.
  const std::vector<engine::Rgba8> strokes = texture->pixels();
  const std::uint32_t version = texture->version();
  ASSERT_TRUE(app::UseFontDigits(*assets));
  EXPECT_EQ(assets->Sprite(name), sprite) << "screens keep their pointers";
  // The lookup by number must lead to the same sprite as the lookup by name.
  EXPECT_EQ(assets->digits.Get(7), sprite);
  EXPECT_GT(texture->version(), version) << "the renderer uploads it again";
  EXPECT_NE(texture->pixels(), strokes);
}

}  // namespace
