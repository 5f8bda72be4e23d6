/*
 * Checks textures and the library that names them and cuts sprites from them. The texture test
 * covers pixel layout, bounds and the version number that rises with each accepted change; the
 * library tests cover lookup, derived sprite measures and the repair of bad input, which is logged
 * and still yields a usable object.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

using engine::Rect;
using engine::Rgba8;
using engine::SpriteLibrary;
using engine::Texture;

TEST(TextureTest, PixelsRunBottomUpAndEveryChangeRaisesTheVersion) {
  Texture texture("coin", 4, 2);
  EXPECT_EQ(texture.pixels().size(), 8u);
  EXPECT_EQ(texture.GetPixel(1, 1), Rgba8{});

  const auto before = texture.version();
  texture.SetPixel(1, 1, Rgba8{255, 0, 0, 255});
  EXPECT_GT(texture.version(), before);
  // Rows are stored one after another, so a pixel sits at y * width + x, here index 5.
  EXPECT_EQ(texture.pixels()[1 * 4 + 1], (Rgba8{255, 0, 0, 255}));

  const auto afterSet = texture.version();
  texture.SetPixel(4, 0, Rgba8{1, 1, 1, 1});  // outside: ignored
  texture.SetPixel(-1, 0, Rgba8{1, 1, 1, 1});
  EXPECT_EQ(texture.version(), afterSet);
  EXPECT_EQ(texture.GetPixel(4, 0), Rgba8{});

  texture.Fill(Rgba8::FromColor({1, 0.5f, 0, 2}));
  // The alpha of 2 is clamped to 255, and 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(texture.GetPixel(3, 1), (Rgba8{255, 128, 0, 255}));
  EXPECT_GT(texture.version(), afterSet);
  EXPECT_NE(Texture("other", 1, 1).id(), texture.id());
}

TEST(SpriteLibraryTest, SpritesKnowTheirWorldSizeAndTextureCoordinates) {
  SpriteLibrary library;
  Texture& atlas = library.AddTexture("atlas", 200, 100);
  const engine::Sprite& digit = library.AddSprite("digit", atlas, Rect{100, 50, 50, 50}, {0, 1}, 50);
  EXPECT_EQ(&atlas, library.FindTexture("atlas"));
  EXPECT_EQ(&digit, library.FindSprite("digit"));
  EXPECT_EQ(library.FindSprite("missing"), nullptr);
  // 50 pixels at 50 pixels per unit make one unit. The texture coordinates divide by the atlas
  // size: 100 / 200, 50 / 100, 50 / 200 and 50 / 100.
  render_test::ExpectNear(digit.worldSize(), {1, 1});
  EXPECT_EQ(digit.uv(), (Rect{0.5f, 0.5f, 0.25f, 0.5f}));
  EXPECT_EQ(digit.pivot(), (engine::Vec2{0, 1}));
}

TEST(SpriteLibraryTest, BadInputIsLoggedAndRepaired) {
  SpriteLibrary library;
  // Must exist before the bad calls so that their messages are captured.
  engine::LogCapture log;
  Texture& atlas = library.AddTexture("atlas", 100, 100);
  EXPECT_EQ(&library.AddTexture("atlas", 8, 8), &atlas);
  EXPECT_EQ(atlas.width(), 100);

  const engine::Sprite& clipped = library.AddSprite("edge", atlas, Rect{80, -10, 40, 40});
  // The region spans 80 to 120 across and -10 to 30 up; cut to the 100 pixel atlas, it keeps 20 by
  // 30.
  EXPECT_EQ(clipped.region(), (Rect{80, 0, 20, 30}));
  const engine::Sprite& unscaled = library.AddSprite("flat", atlas, {0.5f, 0.5f}, 0);
  EXPECT_EQ(unscaled.pixelsPerUnit(), SpriteLibrary::kDefaultPixelsPerUnit);
  EXPECT_EQ(&library.AddSprite("edge", atlas), &clipped);
  EXPECT_EQ(library.spriteCount(), 2u);
  // One for the repeated texture name and one for the repeated sprite name; each call returned the
  // first object.
  EXPECT_EQ(log.CountContaining("already exists"), 2u);
  EXPECT_TRUE(log.Contains("clipped"));
  EXPECT_TRUE(log.Contains("pixels-per-unit"));
}

}  // namespace
