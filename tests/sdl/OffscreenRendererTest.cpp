// The renderer on hand-made draw lists: where things land (y up, corners to uv
// corners), how images are tinted, blended and partly filled, and that texts draw
// inside their rectangle on the side their alignment asks for.

#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/sdl/OffscreenRender.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rgba8;
using engine::Vec2;

constexpr int kSize = 64;
constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};
// The clear colour in bytes: 0.1, 0.2 and 0.3 of 255 are 25.5, 51 and 76.5, rounded up where they
// fall between.
constexpr Rgba8 kClearPixel{26, 51, 77, 255};

// Corners run bottom left, bottom right, top right, top left; AddImage relies on 0 and 2 being
// opposite ones.
std::array<Vec2, 4> Box(float x0, float y0, float x1, float y1) {
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// The size is the diagonal between opposite corners, so Box(4, 4, 30, 20) gives 26 by 16. Use the
// returned reference before adding another item, which may move this one.
engine::UiDrawItem& AddImage(DrawList& list, std::array<Vec2, 4> corners, Color color) {
  engine::UiDrawItem& item = list.AddUiItem();
  item.kind = engine::UiDrawKind::Image;
  item.corners = corners;
  item.size = corners[2] - corners[0];
  item.color = color;
  return item;
}

// EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT; after a
// failure the caller goes on with whatever the image holds.
engine::OffscreenImage Render(const DrawList& list) {
  engine::OffscreenImage image;
  EXPECT_TRUE(engine::RenderDrawListToImage(list, kSize, kSize, image));
  return image;
}

// Compares colour only, not alpha. The default tolerance of 2 per channel leaves room for rounding
// in the blending.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgba8 p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

TEST(OffscreenRendererTest, ImagesAreTintedBlendedAndFilled) {
  struct Probe {
    int x, y;  // screen pixel, origin bottom-left
    Rgba8 expected;
  };
  struct Case {
    const char* name;
    std::function<void(engine::UiDrawItem&)> setUp;
    Color color;
    std::vector<Probe> probes;
  };
  const Rgba8 red{255, 0, 0, 255};
  // Half red over the clear colour.
  const Rgba8 halfRed{141, 26, 38, 255};
  // In the half transparent case each channel is the mean of item and background: (255 + 26) / 2 =
  // 140.5, 51 / 2 = 25.5 and 77 / 2 = 38.5, all within the tolerance of halfRed.
  const std::vector<Case> cases = {
      {"plain", [](engine::UiDrawItem&) {}, {1, 0, 0, 1}, {{4, 4, red}, {60, 60, red}}},
      {"half transparent", [](engine::UiDrawItem&) {}, {1, 0, 0, 0.5f}, {{32, 32, halfRed}}},
      {"left half",
       [](engine::UiDrawItem& item) {
         item.fillMethod = engine::FillMethod::Horizontal;
         // Half of 64 columns is 0 to 31, so the probe at 8 is red and the one at 56 still shows
         // the background.
         item.fillAmount = 0.5f;
       },
       {1, 0, 0, 1},
       {{8, 32, red}, {56, 32, kClearPixel}}},
      {"top quarter, from the top",
       [](engine::UiDrawItem& item) {
         item.fillMethod = engine::FillMethod::Vertical;
         item.fillAmount = 0.25f;
         // Reversed, the quarter covers the top rows, 48 to 63: row 60 is red, rows 40 and 4 are
         // not.
         item.fillReversed = true;
       },
       {1, 0, 0, 1},
       {{32, 60, red}, {32, 40, kClearPixel}, {32, 4, kClearPixel}}},
      {"a quarter turn clockwise from the top",
       [](engine::UiDrawItem& item) {
         item.fillMethod = engine::FillMethod::Radial360;
         // No start or direction is set, so this also pins the item's defaults. A quarter turn
         // from the top fills just the upper right quadrant, where (48, 48) lies.
         item.fillAmount = 0.25f;
       },
       {1, 0, 0, 1},
       {{48, 48, red}, {16, 48, kClearPixel}, {16, 16, kClearPixel}, {48, 16, kClearPixel}}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.SetClearColor(kClear);
    c.setUp(AddImage(list, Box(0, 0, kSize, kSize), c.color));
    const engine::OffscreenImage image = Render(list);
    for (const Probe& p : c.probes) {
      const Rgba8 drawn = image.AtScreen(p.x, p.y);
      EXPECT_TRUE(Near(drawn, p.expected)) << c.name << " at " << p.x << ", " << p.y << ": "
                                           << Describe(drawn) << " instead of " << Describe(p.expected);
    }
  }
}

TEST(OffscreenRendererTest, SpritesLandUpTheRightWayWithTheirTexelsTinted) {
  // Four quadrants: bottom red, green; top blue, white (rows run bottom up).
  engine::SpriteLibrary library;
  // Eight texels stretched over 64 pixels, so each covers 8 by 8 pixels and each quadrant 32 by
  // 32.
  engine::Texture& texture = library.AddTexture("quadrants", 8, 8);
  const Rgba8 quadrants[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                 {{0, 0, 255, 255}, {255, 255, 255, 255}}};
  for (int y = 0; y < 8; ++y) {
    // Integer division picks the quadrant: 0 to 3 give index 0, 4 to 7 give 1, row first and then
    // column.
    for (int x = 0; x < 8; ++x) texture.SetPixel(x, y, quadrants[y / 4][x / 4]);
  }
  const engine::Sprite& sprite = library.AddSprite("quadrants", texture);
  DrawList list;
  list.SetClearColor(kClear);
  engine::SpriteDrawItem& item = list.AddSprite();
  item.sprite = &sprite;
  // Only blue is halved: 255 becomes about 128 in the blue and white quadrants, while red and
  // green come through unchanged.
  item.color = {1, 1, 0.5f, 1};
  item.screenCorners = Box(0, 0, kSize, kSize);
  const engine::OffscreenImage image = Render(list);
  // The probes lie 24 pixels from the borders between quadrants, so smoothing between texels there
  // cannot change them.
  EXPECT_TRUE(Near(image.AtScreen(8, 8), {255, 0, 0, 255})) << Describe(image.AtScreen(8, 8));
  EXPECT_TRUE(Near(image.AtScreen(56, 8), {0, 255, 0, 255})) << Describe(image.AtScreen(56, 8));
  EXPECT_TRUE(Near(image.AtScreen(8, 56), {0, 0, 128, 255})) << Describe(image.AtScreen(8, 56));
  EXPECT_TRUE(Near(image.AtScreen(56, 56), {255, 255, 128, 255})) << Describe(image.AtScreen(56, 56));
}

// Ink (any pixel far from the clear colour) inside a range of columns.
bool HasInk(const engine::OffscreenImage& image, int x0, int x1, int y0, int y1) {
  // Both ranges exclude their end, so 0 to kSize covers the whole image.
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The wide tolerance passes over faint antialiased edges; solid white is far beyond it in
      // every channel.
      if (!Near(image.AtScreen(x, y), kClearPixel, 40)) return true;
    }
  }
  return false;
}

TEST(OffscreenRendererTest, TextsDrawInsideTheirRectangleOnTheAlignedSide) {
  struct Case {
    engine::TextAnchor alignment;
    bool inkLeft, inkRight, inkTop, inkBottom;
  };
  const Case cases[] = {
      {engine::TextAnchor::UpperLeft, true, false, true, false},
      {engine::TextAnchor::MiddleCenter, false, false, false, false},
      {engine::TextAnchor::LowerRight, false, true, false, true},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.SetClearColor(kClear);
    // Borrows AddImage for the corners, size and colour, then turns the item into a text.
    engine::UiDrawItem& item = AddImage(list, Box(0, 0, kSize, kSize), Color::White());
    item.kind = engine::UiDrawKind::Text;
    item.text = "ab";
    item.fontSize = 16;
    item.alignment = c.alignment;
    const engine::OffscreenImage image = Render(list);
    const int a = static_cast<int>(c.alignment);
    // Centred text expects all four bands empty, which a blank picture would satisfy as well; this
    // check proves that something was drawn.
    EXPECT_TRUE(HasInk(image, 0, kSize, 0, kSize)) << "alignment " << a;
    // The outer bands of a rectangle four times the text's size.
    EXPECT_EQ(HasInk(image, 0, 12, 0, kSize), c.inkLeft) << "alignment " << a;
    // The band is columns 52 to 63, as wide as the left one.
    EXPECT_EQ(HasInk(image, kSize - 12, kSize, 0, kSize), c.inkRight) << "alignment " << a;
    EXPECT_EQ(HasInk(image, 0, kSize, kSize - 12, kSize), c.inkTop) << "alignment " << a;
    EXPECT_EQ(HasInk(image, 0, kSize, 0, 12), c.inkBottom) << "alignment " << a;
  }
}

// A screenshot is a PNG that reads back to exactly the picture drawn, alpha included.
TEST(OffscreenRendererTest, APngHoldsThePictureDrawn) {
  DrawList list;
  list.SetClearColor(kClear);
  AddImage(list, Box(4, 4, 30, 20), Color{1, 0, 0, 1});
  // Overlaps the first box in columns 20 to 29 and rows 10 to 19, so the picture also holds
  // blended pixels.
  AddImage(list, Box(20, 10, 60, 50), Color{0, 1, 0, 0.5f});
  const engine::OffscreenImage drawn = Render(list);
  const test_support::TempFolder scratch("twofold-offscreen");
  const std::string path = (scratch.Path() / "picture.png").string();
  ASSERT_TRUE(engine::RenderDrawListToPng(list, kSize, kSize, path));

  png_image png{};
  // libpng's simplified reader wants the struct zeroed and the version set before the first call.
  png.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&png, path.c_str()), 0) << png.message;
  EXPECT_EQ(png.width, static_cast<png_uint_32>(kSize));
  EXPECT_EQ(png.height, static_cast<png_uint_32>(kSize));
  // Set between the two calls: the first fills in the file's own format, and this asks the second
  // to convert to four bytes per pixel.
  png.format = PNG_FORMAT_RGBA;
  std::vector<Rgba8> read(static_cast<std::size_t>(kSize) * kSize);
  // A positive row stride, here 64 * 4 = 256 bytes, stores the top row first.
  ASSERT_NE(png_image_finish_read(&png, nullptr, read.data(), kSize * 4, nullptr), 0) << png.message;
  // Exact, with no tolerance, so the drawing has to come out the same both times and its pixels
  // must start at the top row too.
  EXPECT_TRUE(read == drawn.pixels);
  // Row 63 is above both boxes, whose highest edge is at 50, so the background must show here.
  EXPECT_EQ(read.front(), kClearPixel) << "the top-left corner";
  std::remove(path.c_str());

  // Capturing starts before the failing call so that its message is caught.
  const engine::LogCapture log;
  EXPECT_FALSE(engine::RenderDrawListToPng(list, kSize, kSize, "/nonexistent-folder/x.png"));
  EXPECT_TRUE(log.Contains("Cannot write the picture /nonexistent-folder/x.png"));
}

}  // namespace
