// The window keeps its picture when a frame's digest equals the last one presented:
// every change the renderer would show must change the digest, and the same picture
// built again must not.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/sdl/DrawListDigest.hpp"
#include "engine/sdl/RepaintCheck.hpp"

namespace {

struct Scene {
  engine::SpriteLibrary library;
  engine::Texture& texture = library.AddTexture("tile", 8, 8);
  const engine::Sprite& tile = library.AddSprite("tile", texture);
  const engine::Sprite& other = library.AddSprite("other", texture);
  std::string label = "128";
  engine::GameArea area{0, 0, 540, 960};
};

// A board tile, a button image half filled and its caption.
void Build(const Scene& scene, engine::DrawList& list) {
  list.Reset();
  list.SetClearColor({0.1f, 0.1f, 0.2f});
  engine::SpriteDrawItem& sprite = list.AddSprite();
  sprite.sprite = &scene.tile;
  sprite.screenCorners = {{{10, 10}, {60, 10}, {60, 60}, {10, 60}}};
  const std::array<engine::Vec2, 4> button = {{{100, 100}, {300, 100}, {300, 160}, {100, 160}}};
  engine::UiDrawItem& image = list.AddUiItem();
  image.sprite = &scene.tile;
  image.corners = button;
  image.fillMethod = engine::FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  engine::UiDrawItem& text = list.AddUiItem();  // `image` may have moved
  text.kind = engine::UiDrawKind::Text;
  text.corners = button;
  text.text = scene.label;
  text.fontSize = 40;
  text.alignment = engine::TextAnchor::MiddleCenter;
}

TEST(DrawListDigestTest, EveryVisibleChangeChangesTheDigest) {
  const struct {
    const char* name;
    std::function<void(Scene&, engine::DrawList&)> change;
  } cases[] = {
      {"clear colour",
       [](Scene&, engine::DrawList& l) {
         l.SetClearColor({0.1f, 0.1f, 0.21f});
       }},
      {"sprite corner",
       [](Scene&, engine::DrawList& l) {
         const_cast<engine::SpriteDrawItem&>(l.sprites()[0]).screenCorners[2].y += 0.25f;
       }},
      {"sprite faded",
       [](Scene&, engine::DrawList& l) {
         const_cast<engine::SpriteDrawItem&>(l.sprites()[0]).color.a = 0.9f;
       }},
      {"another sprite",
       [](Scene& s, engine::DrawList& l) {
         const_cast<engine::SpriteDrawItem&>(l.sprites()[0]).sprite = &s.other;
       }},
      {"texture repainted",
       [](Scene& s, engine::DrawList&) {
         s.texture.SetPixel(1, 1, {255, 0, 0, 255});
       }},
      {"fill amount",
       [](Scene&, engine::DrawList& l) {
         const_cast<engine::UiDrawItem&>(l.uiItems()[0]).fillAmount = 0.51f;
       }},
      {"image rotated",
       [](Scene&, engine::DrawList& l) { const_cast<engine::UiDrawItem&>(l.uiItems()[0]).rotationZ = 3; }},
      {"text", [](Scene& s, engine::DrawList&) { s.label[2] = '9'; }},
      {"font size",
       [](Scene&, engine::DrawList& l) { const_cast<engine::UiDrawItem&>(l.uiItems()[1]).fontSize = 41; }},
      {"alignment",
       [](Scene&, engine::DrawList& l) {
         const_cast<engine::UiDrawItem&>(l.uiItems()[1]).alignment = engine::TextAnchor::MiddleLeft;
       }},
      {"one item more", [](Scene&, engine::DrawList& l) { l.AddUiItem(); }},
      {"game area moved", [](Scene& s, engine::DrawList&) { s.area.x = 30; }},
  };
  for (const auto& c : cases) {
    Scene scene;
    engine::DrawList list;
    Build(scene, list);
    const std::uint64_t before = engine::DigestOf(list, scene.area);
    c.change(scene, list);
    EXPECT_NE(engine::DigestOf(list, scene.area), before) << c.name;
  }
}

// Texts are referred to, not copied: equal characters in another buffer are the same picture.
TEST(DrawListDigestTest, TheSamePictureBuiltAgainHasTheSameDigest) {
  Scene scene;
  engine::DrawList first, second;
  Build(scene, first);
  const std::uint64_t digest = engine::DigestOf(first, scene.area);
  scene.label = std::string("128");  // new storage, same text
  Build(scene, second);
  EXPECT_EQ(engine::DigestOf(second, scene.area), digest);
  // What the renderer does not read: the world's corners and the sorting keys.
  auto& sprite = const_cast<engine::SpriteDrawItem&>(second.sprites()[0]);
  sprite.worldCorners[0].x += 1;
  sprite.sortingOrder = 5;
  EXPECT_EQ(engine::DigestOf(second, scene.area), digest);
}

TEST(RepaintCheckTest, ASeenPictureIsDrawnAgainOnlyAfterTheWindowLostIt) {
  engine::RepaintCheck check;
  EXPECT_TRUE(check.ShouldDraw(1)) << "the first frame";
  EXPECT_FALSE(check.ShouldDraw(1));
  EXPECT_TRUE(check.ShouldDraw(2));
  EXPECT_FALSE(check.ShouldDraw(2));
  check.Invalidate();  // an expose, a resize
  EXPECT_TRUE(check.ShouldDraw(2));
  EXPECT_FALSE(check.ShouldDraw(2));
}

}  // namespace
