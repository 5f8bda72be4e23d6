/*
 * Checks the pictures and glyphs that SpriteFactory paints by measuring their pixels: size,
 * coverage, clear corners, soft edges, colour and shape. The suite builds one library, and the
 * tests read it by name through SpriteNamed and TextureOf; those that need a second build or
 * another glyph painter fill a library of their own. kPictures and kDigits drive the checks common
 * to many pictures, and tests for single pictures follow them. Row 0 is the bottom of a texture,
 * so a larger y is higher up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "scenes/PixelCanvasShapes.hpp"
#include "scenes/SpriteFactory.hpp"
#include "tests/scenes/AssetsPixels.hpp"

namespace {

using assets_test::Alpha;
using assets_test::Brightness;
using engine::Sprite;
using engine::SpriteLibrary;
using engine::Texture;

// What the screens rely on for each picture: its size in world units, how much of it
// is painted (mean opacity), and whether its corners must be see-through.
struct PictureFacts {
  const char* name;
  float width;
  float height;
  // Mean opacity from 0 to 1, where a value equal to either limit passes. Shape sets the scale: a
  // solid disc that fills its square covers pi / 4, about 0.785, and only a picture that is solid
  // throughout reaches 1, as Pixel does.
  float minCover;
  float maxCover;
  // Also decides whether the picture must have soft edges. Pixel is solid to its border and would
  // fail both checks.
  bool clearCorners;
};

const PictureFacts kPictures[] = {
    {"BlockTopOutline", 2.3f, 2.3f, 0.9f, 0.995f, true},
    {"BlockTopShadow", 2.3f, 2.2f, 0.9f, 0.995f, true},
    {"BlockBottom", 2.3f, 2.3f, 0.9f, 0.995f, true},
    {"Tile", 2.3f, 2.3f, 0.85f, 0.995f, true},
    {"WhiteBg", 2.44f, 2.44f, 0.9f, 0.995f, true},
    {"Coin", 1.8f, 1.8f, 0.7f, 0.8f, true},
    {"CoinGold", 1.8f, 1.8f, 0.7f, 0.8f, true},
    {"Highlight", 2.44f, 22, 0.04f, 0.35f, true},
    {"Pixel", 1, 1, 1, 1, false},
    {"Circle", 1, 1, 0.25f, 0.7f, true},
    {"Crown", 1, 1, 0.25f, 0.7f, true},
    {"Panel", 4, 2, 0.9f, 0.995f, true},
    {"CardPanel", 3, 4, 0.9f, 0.995f, true},
    {"Button", 3, 1, 0.85f, 0.96f, true},
    {"Glass", 2.44f, 2.44f, 0.08f, 0.5f, true},
    {"Sparkle", 0.5f, 0.5f, 0.08f, 0.45f, true},
    {"RoundButton", 1, 1, 0.65f, 0.785f, true},
    {"SoundOn", 1, 1, 0.15f, 0.3f, true},
    {"SoundOff", 1, 1, 0.15f, 0.3f, true},
    {"Star", 1, 1, 0.25f, 0.4f, true},
    {"Palette", 1, 1, 0.4f, 0.6f, true},
    {"Hand", 1.8f, 2.2f, 0.35f, 0.55f, true},
    {"HandTap", 1.8f, 2.2f, 0.28f, 0.46f, true},
    {"TapRing", 1.2f, 1.2f, 0.25f, 0.45f, true},
    {"Spinner", 1, 1, 0.08f, 0.25f, true},
    // The band's glow runs along the launcher band's square edges, corners included.
    {"DangerBandGlow", 12.4f, 3, 0.12f, 0.3f, false},
    {"DangerBulletGlow", 3.4f, 2.6f, 0.15f, 0.4f, true},
};

// The order matters. The first ten must be the digits, which one test reads by index, and the
// whole list must follow digit_glyphs::kGlyphs, because the bar painter's test expects the name at
// index i to belong to glyph i.
const char* const kDigits[] = {"Digit0",    "Digit1", "Digit2", "Digit3", "Digit4",
                               "Digit5",    "Digit6", "Digit7", "Digit8", "Digit9",
                               "DigitPlus", "DigitK", "DigitM", "DigitG", "DigitTimes"};

class AssetsTest : public ::testing::Test {
 protected:
  // Painting is done once for the suite, so tests must not change the shared library.
  static void SetUpTestSuite() {
    library_ = new SpriteLibrary();
    // The capture has to exist before Build starts, to catch what it logs. It ends with this
    // function, so only the number of lines is kept for the test.
    engine::LogCapture log;
    SpriteFactory::Build(*library_);
    buildLogLines_ = log.Lines().size();
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }

  // An unknown name records a failure and yields Pixel, so that the test can run on with a real
  // sprite. This relies on Pixel being in the library.
  static const Sprite& SpriteNamed(const std::string& name) {
    const Sprite* sprite = library_->FindSprite(name);
    if (sprite == nullptr) ADD_FAILURE() << "no sprite " << name;
    return sprite != nullptr ? *sprite : *library_->FindSprite("Pixel");
  }
  static const Texture& TextureOf(const std::string& name) { return SpriteNamed(name).texture(); }

  static inline SpriteLibrary* library_ = nullptr;
  static inline std::size_t buildLogLines_ = 0;
};

TEST_F(AssetsTest, BuildingLogsNothing) { EXPECT_EQ(buildLogLines_, 0u); }

TEST_F(AssetsTest, EveryPictureHasItsWorldSizeAndACentredPivot) {
  for (const PictureFacts& facts : kPictures) {
    SCOPED_TRACE(facts.name);
    const Sprite* sprite = library_->FindSprite(facts.name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->worldSize().x, facts.width, 1e-4f);
    EXPECT_NEAR(sprite->worldSize().y, facts.height, 1e-4f);
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
    // Sprite and texture share one name. The test that builds again depends on this, since it
    // looks up textures by the names of the pictures.
    EXPECT_EQ(sprite->texture().name(), facts.name);
  }
}

TEST_F(AssetsTest, DigitsAreOneUnitTallAndThreeQuartersWide) {
  for (const char* name : kDigits) {
    SCOPED_TRACE(name);
    const Sprite* sprite = library_->FindSprite(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->worldSize().y, 1.0f, 1e-4f);
    // The height is fixed at one unit while the width may lie between 0.7 and 0.8.
    EXPECT_NEAR(sprite->worldSize().x, 0.75f, 0.05f);
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0.5f, 0.5f}));
    // Sharp enough for a block on a phone screen.
    EXPECT_GE(sprite->texture().height(), 64);
  }
}

TEST_F(AssetsTest, PicturesArePaintedButNotFlooded) {
  for (const PictureFacts& facts : kPictures) {
    SCOPED_TRACE(facts.name);
    const float cover = assets_test::MeanAlpha(TextureOf(facts.name));
    EXPECT_GE(cover, facts.minCover);
    EXPECT_LE(cover, facts.maxCover);
  }
  for (const char* name : kDigits) {
    SCOPED_TRACE(name);
    const float cover = assets_test::MeanAlpha(TextureOf(name));
    // Wide limits, shared by all glyphs from the plus to the eight. They catch a blank glyph,
    // which measures 0, and a filled box, which measures 1.
    EXPECT_GE(cover, 0.08f);
    EXPECT_LE(cover, 0.6f);
  }
}

TEST_F(AssetsTest, RoundedPicturesAreClearInTheirCorners) {
  for (const PictureFacts& facts : kPictures) {
    if (!facts.clearCorners) continue;
    SCOPED_TRACE(facts.name);
    const Texture& texture = TextureOf(facts.name);
    const int right = texture.width() - 1, top = texture.height() - 1;
    // Exactly 0 in all four corners; even a faint trace of paint fails.
    EXPECT_EQ(texture.GetPixel(0, 0).a, 0);
    EXPECT_EQ(texture.GetPixel(right, 0).a, 0);
    EXPECT_EQ(texture.GetPixel(0, top).a, 0);
    EXPECT_EQ(texture.GetPixel(right, top).a, 0);
  }
}

TEST_F(AssetsTest, EdgesFadeThroughPartialCoverage) {
  for (const PictureFacts& facts : kPictures) {
    if (!facts.clearCorners) continue;
    SCOPED_TRACE(facts.name);
    const Texture& texture = TextureOf(facts.name);
    // A shape cut with hard edges would have no partly covered pixels at all; an
    // anti-aliased outline has at least about one per pixel of its width.
    EXPECT_GE(assets_test::CountPartlyCovered(texture), texture.width());
  }
}

TEST_F(AssetsTest, AllButTheGoldCoinAreGreySoTheTintColoursThem) {
  for (const PictureFacts& facts : kPictures) {
    // This picture carries its own colour and has a test of its own below.
    if (std::string(facts.name) == "CoinGold") continue;
    SCOPED_TRACE(facts.name);
    int coloured = 0;
    for (const engine::Rgba8& p : TextureOf(facts.name).pixels()) {
      // Grey means three equal channels. Fully transparent pixels are left out because their
      // colour is not seen.
      if (p.a > 0 && (p.r != p.g || p.g != p.b)) ++coloured;
    }
    EXPECT_EQ(coloured, 0);
  }
  for (const char* name : kDigits) {
    SCOPED_TRACE(name);
    // Stricter than for the pictures: a glyph may not even be grey, so its shape lies in the
    // opacity alone.
    int notWhite = 0;
    for (const engine::Rgba8& p : TextureOf(name).pixels()) {
      if (p.a > 0 && !(p == engine::Rgba8{255, 255, 255, p.a})) ++notWhite;
    }
    EXPECT_EQ(notWhite, 0);
  }
}

TEST_F(AssetsTest, TheGoldCoinIsGoldAndMatchesTheGreyOneInShape) {
  const Texture& gold = TextureOf("CoinGold");
  const Texture& grey = TextureOf("Coin");
  double red = 0, green = 0, blue = 0;
  for (const engine::Rgba8& p : gold.pixels()) {
    // Each channel is weighted by opacity, so a half covered edge pixel counts half and a clear
    // one not at all.
    red += p.r * p.a;
    green += p.g * p.a;
    blue += p.b * p.a;
  }
  // Gold shows as an order of channels: red above green by a tenth, and green well above blue.
  // With green at 180, red must exceed 198 and blue must stay below 100.
  EXPECT_GT(red, green * 1.1);
  EXPECT_GT(green, blue * 1.8);
  // DifferingFraction walks both textures by one index, so they must match in size before it is
  // called.
  ASSERT_EQ(gold.width(), grey.width());
  EXPECT_LT(assets_test::DifferingFraction(gold, grey), 0.01f);
}

TEST_F(AssetsTest, TheCoinFillsItsSizeWithARimDarkerThanItsFace) {
  const Texture& coin = TextureOf("Coin");
  const assets_test::InkBox ink = assets_test::FindInk(coin);
  // The multiplication comes first because 95 / 100 alone is 0 in whole numbers. For a coin 200
  // pixels wide the ink must span at least 190.
  EXPECT_GE(ink.width(), coin.width() * 95 / 100);
  EXPECT_GE(ink.height(), coin.height() * 95 / 100);
  const int centre = coin.width() / 2;
  const float radius = static_cast<float>(coin.width()) * 0.5f;
  // Turns a fraction of the radius into a row, with 1 at the top edge and -1 at the bottom. In a
  // coin 200 pixels wide, 0.92 is row 192, on the rim, and 0.77 is row 177, on the face. The width
  // serves for rows too, as the coin is square.
  const auto at = [&](float fraction) {
    return static_cast<int>(static_cast<float>(centre) + fraction * radius);
  };
  EXPECT_EQ(Alpha(coin, centre, centre), 1.0f);
  // Straight up and straight down from the middle: rim, then face inside the ring.
  EXPECT_LT(Brightness(coin, centre, at(0.92f)) + 0.1f, Brightness(coin, centre, at(0.77f)));
  EXPECT_LT(Brightness(coin, centre, at(-0.92f)) + 0.1f, Brightness(coin, centre, at(-0.77f)));
}

TEST_F(AssetsTest, TheOutlineFaceHasALighterRingInsideItsEdge) {
  const Texture& face = TextureOf("BlockTopOutline");
  const int middle = face.height() / 2;
  const float centre = Brightness(face, face.width() / 2, middle);
  float brightestNearEdge = 0;
  // Looks along the middle row through the left fifth of the picture, where the ring must lie.
  // Only fully opaque pixels count, so the soft outer edge has no part in the result.
  for (int x = 0; x < face.width() / 5; ++x) {
    if (Alpha(face, x, middle) == 1.0f)
      brightestNearEdge = std::max(brightestNearEdge, Brightness(face, x, middle));
  }
  // Brightness ends at 1, so the middle must stay below it to leave room for a ring that is
  // visibly lighter.
  EXPECT_LT(centre, 0.95f);
  EXPECT_GT(brightestNearEdge, centre + 0.08f);
}

TEST_F(AssetsTest, TheHighlightIsBrightestNearTheLauncherAndSoftAtItsSides) {
  const Texture& highlight = TextureOf("Highlight");
  const int middle = highlight.width() / 2;
  // A tenth of the way up is the launcher's end of the picture, and eight tenths is the far end.
  const float low = Alpha(highlight, middle, highlight.height() / 10);
  const float high = Alpha(highlight, middle, highlight.height() * 8 / 10);
  EXPECT_GT(low, high);
  // Even at its strong end the highlight stays see-through.
  EXPECT_LT(low, 0.6f);
  // One pixel in from the left side, at the same height, the opacity must have dropped to less
  // than half of that in the middle.
  EXPECT_LT(Alpha(highlight, 1, highlight.height() / 10), low * 0.5f);
}

TEST_F(AssetsTest, TheTutorialHandIsWhiteInsideADarkOutlineAndPressesSmallerAndLower) {
  for (const char* name : {"Hand", "HandTap"}) {
    SCOPED_TRACE(name);
    const Texture& hand = TextureOf(name);
    int opaque = 0, white = 0, dark = 0;
    for (int y = 0; y < hand.height(); ++y) {
      for (int x = 0; x < hand.width(); ++x) {
        // Partly clear pixels on the outer edge are left out, so both shares are measured against
        // solid ink. Solid pixels between the two brightness limits count as neither white nor
        // dark.
        if (Alpha(hand, x, y) < 1.0f) continue;
        ++opaque;
        if (Brightness(hand, x, y) > 0.95f) ++white;
        if (Brightness(hand, x, y) < 0.25f) ++dark;
      }
    }
    // Mostly white, with enough dark edge to stand out on a white dialog.
    EXPECT_GT(white, opaque / 2);
    EXPECT_GT(dark, opaque / 8);
    EXPECT_LT(assets_test::MaxBorderAlpha(hand), 0.05f);
  }
  const assets_test::InkBox open = assets_test::FindInk(TextureOf("Hand"));
  const assets_test::InkBox pressing = assets_test::FindInk(TextureOf("HandTap"));
  // FindInk gives pixel positions with y upwards, so a smaller top means a lower fingertip, here
  // by more than 10 pixels.
  EXPECT_LT(pressing.top, open.top - 10) << "the pressed fingertip sits lower";
  EXPECT_LT(pressing.width(), open.width());
  EXPECT_NEAR(pressing.centreX(), open.centreX(), 4) << "the two hands swap in place";
}

TEST_F(AssetsTest, TheSpinnerIsLopsidedSoThatItsTurnShows) {
  const Texture& spinner = TextureOf("Spinner");
  const int w = spinner.width(), h = spinner.height();
  // A picture that looked the same turned by half a circle would seem to stand still.
  double sum = 0, differing = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      sum += Alpha(spinner, x, y);
      // Compares each pixel with the one it would land on after half a turn. A symmetric picture
      // gives 0, and one that shares no ink with its turned self gives twice `sum`, because each
      // pair is visited from both ends. The limit of 0.4 therefore asks for a fifth of the
      // greatest possible difference.
      differing += std::fabs(Alpha(spinner, x, y) - Alpha(spinner, w - 1 - x, h - 1 - y));
    }
  }
  EXPECT_GT(differing, sum * 0.4);
  EXPECT_LT(assets_test::MaxBorderAlpha(spinner), 0.05f);
}

TEST_F(AssetsTest, GlyphsStayInsideTheirPictureAndAreCentred) {
  for (const char* name : kDigits) {
    SCOPED_TRACE(name);
    const Texture& glyph = TextureOf(name);
    // Ink touching the border would be cut off by the quad.
    EXPECT_LT(assets_test::MaxBorderAlpha(glyph), 0.05f);
    const assets_test::InkBox ink = assets_test::FindInk(glyph);
    const float width = static_cast<float>(glyph.width()), height = static_cast<float>(glyph.height());
    // Sideways a glyph may sit off centre by a tenth of the width, but up and down by only a
    // twentieth of the height, so that digits side by side keep one line.
    EXPECT_NEAR(ink.centreX(), width * 0.5f, width * 0.1f);
    EXPECT_NEAR(ink.centreY(), height * 0.5f, height * 0.05f);
  }
}

TEST_F(AssetsTest, DigitsUseMostOfTheirHeightAndThePlusIsSmaller) {
  for (int digit = 0; digit < 10; ++digit) {
    SCOPED_TRACE(kDigits[digit]);
    const Texture& glyph = TextureOf(kDigits[digit]);
    // In whole numbers, a glyph 64 pixels tall needs ink at least 54 pixels high.
    EXPECT_GE(assets_test::FindInk(glyph).height(), glyph.height() * 85 / 100);
  }
  const Texture& plus = TextureOf("DigitPlus");
  EXPECT_LT(assets_test::FindInk(plus).height(), plus.height() * 80 / 100);
}

TEST_F(AssetsTest, EveryGlyphLooksDifferentFromEveryOther) {
  // Each pair is taken once, which makes 105 pairs for the 15 glyphs.
  for (std::size_t a = 0; a < std::size(kDigits); ++a) {
    for (std::size_t b = a + 1; b < std::size(kDigits); ++b) {
      SCOPED_TRACE(std::string(kDigits[a]) + " vs " + kDigits[b]);
      // A pixel counts when its opacity differs by more than 64 of 255. In a picture of 48 by 64
      // pixels, at least 123 of them must do so.
      EXPECT_GT(assets_test::DifferingFraction(TextureOf(kDigits[a]), TextureOf(kDigits[b])), 0.04f);
    }
  }
}

TEST_F(AssetsTest, BuildingAgainPaintsTheSamePixels) {
  SpriteLibrary again;
  SpriteFactory::Build(again);
  // Equal counts come first, so a second build that made more or fewer textures fails before any
  // pixels are compared.
  ASSERT_EQ(again.textureCount(), library_->textureCount());
  for (const PictureFacts& facts : kPictures) {
    SCOPED_TRACE(facts.name);
    EXPECT_EQ(again.FindTexture(facts.name)->pixels(), library_->FindTexture(facts.name)->pixels());
  }
}

// Paints glyph i as a bar i + 1 pixels wide, to see that the painter is the one used.
class BarGlyphPainter final : public DigitGlyphPainter {
 public:
  // The canvas measures in world units from its middle, so the bar's pixels are divided by
  // pixelsPerUnit and its left edge lies at -halfSize().x. The box takes a centre and half sizes,
  // hence the halves. At 100 pixels per unit, the third glyph gets 3 pixels, or 0.03 units,
  // centred 0.015 in from the left. The corner radius of 0 keeps the bar square, so its full width
  // counts as ink.
  void Paint(char glyph, PixelCanvas& canvas) const override {
    const float barWidth = static_cast<float>(digit_glyphs::kGlyphs.find(glyph) + 1) / canvas.pixelsPerUnit();
    const float left = -canvas.halfSize().x;
    const RoundedBox bar{{left + barWidth * 0.5f, 0}, {barWidth * 0.5f, canvas.halfSize().y}, 0};
    canvas.Fill(bar, engine::Color::White());
  }
};

TEST_F(AssetsTest, DigitsCanComeFromAnotherGlyphPainter) {
  // A library of its own, so that the sprite count covers the glyphs alone and the shared pictures
  // stay untouched.
  SpriteLibrary library;
  SpriteFactory::BuildDigits(library, BarGlyphPainter());
  ASSERT_EQ(library.spriteCount(), std::size(kDigits));
  for (std::size_t i = 0; i < std::size(kDigits); ++i) {
    SCOPED_TRACE(kDigits[i]);
    const Sprite* sprite = library.FindSprite(kDigits[i]);
    ASSERT_NE(sprite, nullptr);
    // The width names the glyph, so this shows both that the given painter was used and that each
    // name received the right glyph: Digit0 is 1 pixel wide and DigitTimes 15.
    EXPECT_EQ(assets_test::FindInk(sprite->texture()).width(), static_cast<int>(i) + 1);
    EXPECT_NEAR(sprite->worldSize().y, 1.0f, 1e-4f);
  }
}

}  // namespace
