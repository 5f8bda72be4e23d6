// Shapes of one colour with their sides along the axes are filled as rectangles; the
// picture must be the one their triangles give (within a step of rounding where they
// blend), in every pixel format the window may have, and the frame's order must hold
// however fills and triangles take turns. Turned shapes, round fills and pictures stay
// triangles. A GPU renderer (the web page's kind) is checked too where one can be had.

#include <SDL.h>
#include <gtest/gtest.h>

// g++ names an AddressSanitizer build with __SANITIZE_ADDRESS__, clang 14 only through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TWOFOLD_LEAKS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TWOFOLD_LEAKS_CHECKED 1
#endif
#endif
#if defined(TWOFOLD_LEAKS_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/OffscreenRender.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "tests/sdl/BattleScreen.hpp"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rgba8;
using engine::SolidShapes;
using engine::Vec2;

// The output is larger than the game area, which sits off its corner: what is drawn
// must land inside the area's viewport and be clipped to it.
constexpr int kOutputWidth = 120;
constexpr int kOutputHeight = 100;
constexpr engine::GameArea kArea{9, 5, 100, 90};

std::array<Vec2, 4> Box(float x0, float y0, float x1, float y1) {
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

std::array<Vec2, 4> Turned(Vec2 centre, Vec2 size, float degrees) {
  std::array<Vec2, 4> corners = Box(-size.x / 2, -size.y / 2, size.x / 2, size.y / 2);
  for (Vec2& corner : corners) corner = centre + engine::Rotate(corner, degrees);
  return corners;
}

class Pictures {
 public:
  Pictures() {
    engine::Texture& white = library_.AddTexture("Pixel", 1, 1);
    white.Fill({255, 255, 255, 255});
    // Four colours, one per quadrant (rows run bottom up).
    engine::Texture& quadrants = library_.AddTexture("quadrants", 8, 8);
    const Rgba8 colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                 {{0, 0, 255, 255}, {255, 255, 255, 160}}};
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) quadrants.SetPixel(x, y, colours[y / 4][x / 4]);
    }
    engine::Texture& amber = library_.AddTexture("amber", 2, 2);
    amber.Fill({200, 120, 40, 200});
    // Green but for its top-right pixel: a picture, though it looks plain.
    engine::Texture& green = library_.AddTexture("green", 4, 4);
    green.Fill({0, 255, 0, 255});
    green.SetPixel(3, 3, {0, 250, 0, 255});
    white_ = &library_.AddSprite("Pixel", white);
    quadrants_ = &library_.AddSprite("quadrants", quadrants);
    amber_ = &library_.AddSprite("amber", amber);
    green_ = &library_.AddSprite("green", green);
  }

  const engine::Sprite* white_;
  const engine::Sprite* quadrants_;
  const engine::Sprite* amber_;
  const engine::Sprite* green_;

 private:
  engine::SpriteLibrary library_;
};

void AddSprite(DrawList& list, const engine::Sprite* sprite, std::array<Vec2, 4> corners, Color color) {
  engine::SpriteDrawItem& item = list.AddSprite();
  item.sprite = sprite;
  item.screenCorners = corners;
  item.color = color;
}

engine::UiDrawItem& AddImage(DrawList& list, const engine::Sprite* sprite, std::array<Vec2, 4> corners,
                             Color color) {
  engine::UiDrawItem& item = list.AddUiItem();
  item.kind = engine::UiDrawKind::Image;
  item.sprite = sprite;
  item.corners = corners;
  item.size = corners[2] - corners[0];
  item.color = color;
  return item;
}

void FillPart(engine::UiDrawItem& item, engine::FillMethod method, float amount, bool reversed = false) {
  item.fillMethod = method;
  item.fillAmount = amount;
  item.fillReversed = reversed;
}

// Fills and triangles in turn, overlapping, at fractions of pixels and past the area's
// edges; `kFilledInMixedFrame` of its shapes can be filled.
constexpr int kFilledInMixedFrame = 8;
void BuildMixedFrame(const Pictures& p, DrawList& list) {
  list.SetClearColor({0.1f, 0.2f, 0.3f, 1});
  AddSprite(list, p.white_, Box(-5, -5, 105, 95), {0.15f, 0.2f, 0.25f, 1});            // filled
  AddSprite(list, p.quadrants_, Box(10.4f, 12.6f, 60.5f, 70.2f), {1, 1, 1, 1});        // picture
  AddSprite(list, p.white_, Box(30.3f, 20.7f, 80.6f, 50.2f), {1, 0, 0, 0.5f});         // filled
  AddSprite(list, p.white_, Box(5.5f, 60.5f, 20.5f, 85.5f), {1, 0, 0, 0.5f});          // filled
  AddSprite(list, p.white_, Turned({50, 45}, {30, 20}, 30), {0, 0, 1, 0.6f});          // turned
  AddSprite(list, p.amber_, Box(55.9f, 5.1f, 95.2f, 40.8f), {0.5f, 1, 1, 0.8f});       // filled
  AddSprite(list, p.quadrants_, Box(70, 55, 98, 88), {1, 0.5f, 0.5f, 0.7f});           // picture
  AddImage(list, nullptr, Box(60, 60, 90, 80), {0.2f, 0.8f, 0.3f, 1});                 // filled
  AddImage(list, nullptr, Turned({75, 70}, {24, 12}, -20), {0.9f, 0.9f, 0.1f, 0.6f});  // turned
  FillPart(AddImage(list, nullptr, Box(2, 2, 98, 12), {1, 1, 1, 0.35f}), engine::FillMethod::Horizontal,
           0.37f);  // filled
  FillPart(AddImage(list, p.white_, Box(10, 40, 40, 70), {0.3f, 0.1f, 0.9f, 0.75f}),
           engine::FillMethod::Radial360,
           0.25f);  // filled: a quarter is a rectangle
  FillPart(AddImage(list, nullptr, Box(45, 45, 75, 75), {0.9f, 0.5f, 0.2f, 0.9f}),
           engine::FillMethod::Radial360,
           0.6f);  // round
  engine::UiDrawItem& text = AddImage(list, nullptr, Box(40, 10, 70, 30), {1, 1, 1, 1});
  text.kind = engine::UiDrawKind::Text;
  text.text = "24";
  text.fontSize = 18;
  text.alignment = engine::TextAnchor::MiddleCenter;
  AddImage(list, nullptr, Box(0, 0, 100, 90), {1, 1, 1, 0});   // no alpha: nothing to draw
  AddImage(list, nullptr, Box(50, 10, 50, 80), {1, 1, 1, 1});  // no width: nothing to draw
  FillPart(AddImage(list, p.white_, Box(-10.5f, -20.25f, 30.75f, 20.5f), {0.6f, 0.6f, 0.6f, 1}),
           engine::FillMethod::Vertical, 0.5f, true);  // filled
}

struct Frame {
  std::vector<Rgba8> pixels;  // top row first
  int rectsFilled = 0;
};

// Draws into whatever the renderer's target is and reads it back.
Frame DrawAndRead(SDL_Renderer* sdl, const DrawList& list, SolidShapes solids) {
  Frame frame;
  engine::SdlRenderer renderer(sdl, engine::GameFontPath(), solids);
  renderer.Draw(list, kArea);
  frame.rectsFilled = renderer.rectsFilled();
  frame.pixels.resize(static_cast<std::size_t>(kOutputWidth) * kOutputHeight);
  EXPECT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), kOutputWidth * 4),
            0)
      << SDL_GetError();
  return frame;
}

int ColourDifference(Rgba8 a, Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Fails on any pixel whose colour is more than one step away; says how many differ at
// all. Where SDL's software triangles blend a see-through colour into a picture with
// alpha, they leave it a step or two short of opaque, fills do not: two steps of alpha
// are allowed (no window shows a picture's alpha).
::testing::AssertionResult SamePicture(const std::vector<Rgba8>& filled, const std::vector<Rgba8>& triangles,
                                       int width) {
  if (filled.size() != triangles.size()) return ::testing::AssertionFailure() << "sizes differ";
  int differing = 0;
  for (std::size_t i = 0; i < filled.size(); ++i) {
    const int difference = ColourDifference(filled[i], triangles[i]);
    if (difference > 1 || std::abs(filled[i].a - triangles[i].a) > 2) {
      const Rgba8 f = filled[i], t = triangles[i];
      return ::testing::AssertionFailure()
             << "pixel (" << i % width << ", " << i / width << " from the top): filled (" << int{f.r} << ", "
             << int{f.g} << ", " << int{f.b} << ", " << int{f.a} << "), triangles (" << int{t.r} << ", "
             << int{t.g} << ", " << int{t.b} << ", " << int{t.a} << ")";
    }
    if (difference == 1) ++differing;
  }
  return ::testing::AssertionSuccess() << differing << " pixels one step apart";
}

class SoftwareOutput {
 public:
  explicit SoftwareOutput(Uint32 format)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, format)),
        renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwareOutput() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  SoftwareOutput(const SoftwareOutput&) = delete;
  SoftwareOutput& operator=(const SoftwareOutput&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

TEST(SolidFillRenderTest, FillsGiveTheTrianglesPictureInEveryWindowFormat) {
  const Pictures pictures;
  DrawList list;
  BuildMixedFrame(pictures, list);
  // With and without alpha of its own, as an offscreen picture and a desktop window have.
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    const SoftwareOutput output(format);
    ASSERT_NE(output.renderer(), nullptr) << SDL_GetError();
    const Frame triangles = DrawAndRead(output.renderer(), list, SolidShapes::Triangles);
    const Frame filled = DrawAndRead(output.renderer(), list, SolidShapes::Filled);
    EXPECT_EQ(triangles.rectsFilled, 0);
    EXPECT_EQ(filled.rectsFilled, kFilledInMixedFrame) << "turned, round and pictured shapes stay triangles";
    EXPECT_TRUE(SamePicture(filled.pixels, triangles.pixels, kOutputWidth));
  }
}

TEST(SolidFillRenderTest, FillsAndTrianglesKeepTheFrameOrder) {
  const Pictures p;
  DrawList list;
  list.SetClearColor({0, 0, 0, 1});
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1};
  // A fill, a picture over it, then a fill of the first one's colour over the picture.
  AddSprite(list, p.white_, Box(0, 0, 40, 40), red);
  AddSprite(list, p.green_, Box(10, 10, 30, 30), white);
  AddSprite(list, p.white_, Box(20, 20, 40, 40), red);
  // A picture, a fill over it, then the same picture again over the fill.
  AddSprite(list, p.green_, Box(50, 0, 90, 40), white);
  AddSprite(list, p.white_, Box(60, 10, 80, 30), blue);
  AddSprite(list, p.green_, Box(70, 20, 90, 40), white);
  // The same among the images, with fills of plain colour.
  AddImage(list, nullptr, Box(0, 50, 40, 90), red);
  AddImage(list, p.green_, Box(10, 60, 30, 80), white);
  AddImage(list, nullptr, Box(20, 70, 40, 90), red);
  // An opaque fill, then a see-through turned shape, which must blend over it.
  AddImage(list, nullptr, Box(50, 50, 90, 90), blue);
  AddImage(list, nullptr, Turned({70, 70}, {20, 20}, 45), {1, 0, 0, 0.5f});

  struct Probe {
    int x, y;  // in the game area, from its bottom left
    Rgba8 expected;
    const char* what;
  };
  const Rgba8 redPixel{255, 0, 0, 255}, greenPixel{0, 255, 0, 255}, bluePixel{0, 0, 255, 255};
  const Probe probes[] = {
      {5, 5, redPixel, "the first fill"},
      {13, 13, greenPixel, "the picture over the first fill"},
      {25, 25, redPixel, "the second fill over the picture"},
      {55, 5, greenPixel, "the first picture"},
      {65, 15, bluePixel, "the fill over the first picture"},
      {75, 25, greenPixel, "the second picture over the fill"},
      {13, 63, greenPixel, "the image over the first plain fill"},
      {25, 75, redPixel, "the second plain fill over the image"},
      {70, 70, {128, 0, 127, 255}, "half red blended over blue"},
  };
  const SoftwareOutput output(SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(output.renderer(), nullptr) << SDL_GetError();
  for (const SolidShapes solids : {SolidShapes::Filled, SolidShapes::Triangles}) {
    const Frame frame = DrawAndRead(output.renderer(), list, solids);
    for (const Probe& probe : probes) {
      const int row = kOutputHeight - 1 - (kArea.y + probe.y);
      const Rgba8 drawn = frame.pixels[static_cast<std::size_t>(row * kOutputWidth + kArea.x + probe.x)];
      EXPECT_LE(ColourDifference(drawn, probe.expected), 2)
          << probe.what << (solids == SolidShapes::Filled ? " (filled)" : " (triangles)") << ": ("
          << int{drawn.r} << ", " << int{drawn.g} << ", " << int{drawn.b} << ")";
    }
  }
}

TEST(SolidFillRenderTest, TheBattleScreenLooksTheSameFilled) {
  BattleScreen screen;
  screen.Place(0, 0, 2);
  screen.Place(1, 0, 64);
  screen.Place(0, 3, 1024);
  screen.PlaceCoin(2, 4);
  screen.host().Frame();
  const DrawList& list = screen.host().drawList();
  engine::OffscreenImage filled, triangles;
  ASSERT_TRUE(engine::RenderDrawListToImage(list, BattleScreen::kWidth, BattleScreen::kHeight, filled));
  ASSERT_TRUE(engine::RenderDrawListToImage(list, BattleScreen::kWidth, BattleScreen::kHeight, triangles,
                                            SolidShapes::Triangles));
  EXPECT_TRUE(SamePicture(filled.pixels, triangles.pixels, BattleScreen::kWidth));
}

// A GPU renderer draws a fill as two triangles of its own, at the corners as given.
// Under a display with OpenGL (Xvfb has it in software), the web page's kind of
// renderer, OpenGL ES 2, and desktop OpenGL draw the mixed frame into a target texture.
TEST(SolidFillRenderTest, FillsGiveTheTrianglesPictureOnAGpuRenderer) {
#if defined(TWOFOLD_LEAKS_CHECKED)
  // Mesa's drivers are loaded and unloaded behind SDL's back and leave memory that no
  // suppression can name once they are gone; the other tests check our own leaks.
  const __lsan::ScopedDisabler mesaKeepsItsOwn;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  const Pictures pictures;
  DrawList list;
  BuildMixedFrame(pictures, list);
  int drivers = 0;
  for (const char* driver : {"opengles2", "opengl"}) {
    SCOPED_TRACE(driver);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kOutputWidth, kOutputHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    SDL_RendererInfo info{};
    SDL_Texture* target = nullptr;
    if (sdl != nullptr && SDL_GetRendererInfo(sdl, &info) == 0 && std::string(info.name) == driver) {
      target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kOutputWidth,
                                 kOutputHeight);
    }
    if (target != nullptr && SDL_SetRenderTarget(sdl, target) == 0) {
      ++drivers;
      const Frame triangles = DrawAndRead(sdl, list, SolidShapes::Triangles);
      const Frame filled = DrawAndRead(sdl, list, SolidShapes::Filled);
      EXPECT_EQ(filled.rectsFilled, kFilledInMixedFrame);
      EXPECT_TRUE(SamePicture(filled.pixels, triangles.pixels, kOutputWidth));
    }
    if (target != nullptr) SDL_DestroyTexture(target);
    if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    if (window != nullptr) SDL_DestroyWindow(window);
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (drivers == 0) GTEST_SKIP() << "no OpenGL renderer here";
}

}  // namespace
