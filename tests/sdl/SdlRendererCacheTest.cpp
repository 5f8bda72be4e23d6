// The renderer keeps its SDL textures between frames: a texture is uploaded again only
// when its pixels change (and is known to be of one colour only while it is), and
// rasterised texts are reused and bounded.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/TextureCache.hpp"

namespace {

using engine::Vec2;

// Draws into a small in-memory surface through SDL's software renderer, so a drawn pixel can be
// read straight back. Each test gets a fresh surface, SDL renderer and engine renderer from the
// fixture. The tests change a texture or a text between draws, then compare the pixel, the
// reported solid colour or the number of cached entries.
constexpr int kSize = 32;

class SdlRendererCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    const std::optional<engine::FontFile>& font = engine::GameFont();
    ASSERT_TRUE(font.has_value());
    renderer_ = std::make_unique<engine::SdlRenderer>(sdl_, font->path);
  }
  void TearDown() override {
    // Teardown runs opposite to setup: the engine renderer draws through sdl_, and sdl_ draws into
    // surface_. The null checks matter because gtest still calls TearDown when an ASSERT ends
    // SetUp early.
    renderer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }

  void Draw(const engine::DrawList& list) { renderer_->Draw(list, {0, 0, kSize, kSize}); }
  Uint8 RedAtCentre() {
    Uint8 pixel[4] = {};
    // One pixel at (16, 16), so a pitch of 4 bytes is enough. RGBA32 is defined by byte order,
    // which puts red in pixel[0] on any machine.
    const SDL_Rect centre{kSize / 2, kSize / 2, 1, 1};
    SDL_RenderReadPixels(sdl_, &centre, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    return pixel[0];
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(SdlRendererCacheTest, AChangedTextureIsUploadedAgain) {
  engine::SpriteLibrary library;
  engine::Texture& texture = library.AddTexture("plain", 8, 8);
  texture.Fill({255, 0, 0, 255});
  engine::DrawList list;
  engine::SpriteDrawItem& item = list.AddSprite();
  item.sprite = &library.AddSprite("plain", texture);
  item.screenCorners = {{{0, 0}, {kSize, 0}, {kSize, kSize}, {0, kSize}}};
  Draw(list);
  EXPECT_EQ(RedAtCentre(), 255);
  // The list and sprite stay as they were, so the second draw has only the texture itself to show
  // the change. A final size of 1 means the upload took the old entry's place.
  texture.Fill({0, 0, 255, 255});
  Draw(list);
  EXPECT_EQ(RedAtCentre(), 0) << "the new pixels are drawn";
  EXPECT_EQ(renderer_->textures().size(), 1u);
}

TEST_F(SdlRendererCacheTest, ATextureIsKnownToBeOfOneColourOnlyWhileItIs) {
  engine::SpriteLibrary library;
  engine::Texture& texture = library.AddTexture("changing", 4, 4);
  engine::TextureCache cache(sdl_);
  const engine::Rgba8 red{255, 0, 0, 255};
  const engine::Rgba8 blue{0, 0, 255, 128};
  EXPECT_EQ(cache.Get(texture).solid, engine::Rgba8{}) << "a new texture is all clear";
  texture.Fill(red);
  EXPECT_EQ(cache.Get(texture).solid, red);
  // The other 15 pixels stay red, so a check that stopped early would still report one colour.
  texture.SetPixel(3, 3, blue);  // the last pixel, top right
  EXPECT_EQ(cache.Get(texture).solid, std::nullopt);
  EXPECT_EQ(cache.Get(texture).solid, std::nullopt) << "as the cache keeps it";
  // Blue has alpha 128: a solid colour need not be opaque.
  texture.Fill(blue);
  const engine::CachedTexture filled = cache.Get(texture);
  EXPECT_EQ(filled.solid, blue);
  EXPECT_NE(filled.texture, nullptr);
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(SdlRendererCacheTest, TextsAreReusedAndTheCacheStaysBounded) {
  engine::DrawList list;
  engine::UiDrawItem& item = list.AddUiItem();
  item.kind = engine::UiDrawKind::Text;
  item.corners = {{{0, 0}, {kSize, 0}, {kSize, kSize}, {0, kSize}}};
  item.size = {kSize, kSize};
  item.fontSize = 12;
  item.text = "12";
  Draw(list);
  Draw(list);
  item.color = {1, 0, 0, 0.5f};  // a fading, recoloured text keeps its texture
  Draw(list);
  EXPECT_EQ(renderer_->texts().size(), 1u);
  const std::size_t capacity = renderer_->texts().capacity();
  std::string text;
  // With "12" still cached, this makes capacity + 11 different texts, so at least 11 must be
  // dropped.
  for (std::size_t i = 0; i < capacity + 10; ++i) {
    text = std::to_string(1000 + i);
    item.text = text;
    Draw(list);
  }
  EXPECT_EQ(renderer_->texts().size(), capacity);
}

}  // namespace
