// The real battle screen drawn offscreen by the SDL renderer: blocks show their
// theme's face colours, empty cells the tile colour, the space beside the board the
// background, and block numbers are drawn in the theme's number colour; a dialog's box
// hides what lies under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sdl/OffscreenRender.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/ThemeCtrl.hpp"
#include "tests/sdl/BattleScreen.hpp"

namespace {

using engine::Rgba8;
using engine::Vec2;

// Sinks the board so that empty rows above it stand clear of the score and level bar.
constexpr float kBoardSunkBy = 4.5f;
// A point on a block's face clear of its number: up and to the left of the centre.
constexpr Vec2 kFaceSample{-0.7f, 0.6f};
// A point inside an empty tile, right of its centre (the pause button covers its left).
constexpr Vec2 kTileSample{0.5f, 0.0f};
constexpr int kTolerance = 4;

// The texel a sprite shows `offset` world units from its pivot, at scale 1.
Rgba8 TexelAt(const engine::Sprite& sprite, Vec2 offset) {
  const engine::Rect region = sprite.region();
  const Vec2 size = sprite.worldSize();
  const float u = offset.x / size.x + sprite.pivot().x;
  const float v = offset.y / size.y + sprite.pivot().y;
  return sprite.texture().GetPixel(static_cast<int>(region.x + u * region.width),
                                   static_cast<int>(region.y + v * region.height));
}

// An opaque texel tinted by a colour, as the renderer draws it.
Rgba8 Tinted(Rgba8 texel, engine::Color tint) {
  const auto channel = [](std::uint8_t t, float c) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(t) * engine::Clamp01(c)));
  };
  return {channel(texel.r, tint.r), channel(texel.g, tint.g), channel(texel.b, tint.b), 255};
}

::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected) {
  const int worst = std::max(
      {std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
  if (worst <= kTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "drawn (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b} << "), expected ("
         << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b} << ")";
}

class BattleRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_.HideBoostersPanel();
    engine::GameObject& board = *screen_.battle().boardTrans;
    board.SetLocalPosition(board.localPosition() - engine::Vec3{0, kBoardSunkBy, 0});
  }

  void Draw() {
    screen_.host().Frame();
    ASSERT_TRUE(engine::RenderDrawListToImage(screen_.host().drawList(), BattleScreen::kWidth,
                                              BattleScreen::kHeight, image_));
  }

  Rgba8 PixelAt(Vec2 screen) const {
    return image_.AtScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  const Theme& theme() const { return ThemeCtrl::Instance()->CurTheme(); }

  BattleScreen screen_;
  engine::OffscreenImage image_;
};

TEST_F(BattleRenderTest, BlocksShowTheFaceColourOfTheirValue) {
  struct Case {
    int row, col, value;
  };
  // One value per colour band, the last beyond the table (it shares the last colour).
  const Case cases[] = {{0, 0, 2}, {0, 1, 16}, {0, 3, 128}, {1, 0, 1024}, {1, 4, 2048}, {2, 1, 8192}};
  for (const Case& c : cases) screen_.Place(c.row, c.col, c.value);
  Draw();
  const engine::Sprite& face = *ThemeCtrl::Instance()->GetBlockSpriteAboveOfCurTheme();
  const Rgba8 texel = TexelAt(face, kFaceSample);
  for (const Case& c : cases) {
    const int index = BlockCtrl::ColorIndexOf(c.value, static_cast<int>(theme().blockColors.size()));
    const engine::Color tint = theme().blockColors[static_cast<std::size_t>(index)].blockColorAbove;
    EXPECT_TRUE(Near(PixelAt(screen_.ScreenOfCell(c.row, c.col, kFaceSample)), Tinted(texel, tint)))
        << "the " << c.value << " block";
  }
}

TEST_F(BattleRenderTest, AboveTheTopRowTheCeilingShowsAndTheSidesTheBackground) {
  Draw();
  // One solid overhang in the theme's colour: no cell shape, and no aiming highlight on it.
  const Rgba8 ceiling = Tinted({255, 255, 255, 255}, theme().maskColor);
  for (const int col : {0, 1, 2, 3, 4}) {
    for (const int row : {-1, -2}) {
      EXPECT_TRUE(Near(PixelAt(screen_.ScreenOfCell(row, col, kTileSample)), ceiling))
          << "row " << row << ", column " << col;
    }
  }
  const Rgba8 background = Tinted({255, 255, 255, 255}, theme().bgColor);
  for (const float y : {-6.0f, 0.0f, 6.0f}) {
    EXPECT_TRUE(Near(PixelAt(screen_.ScreenOfWorld({-6.9f, y})), background)) << "left of the board at " << y;
    EXPECT_TRUE(Near(PixelAt(screen_.ScreenOfWorld({6.9f, y})), background)) << "right of the board at " << y;
  }
}

TEST_F(BattleRenderTest, BlockNumbersAreDrawnInTheNumberColour) {
  screen_.Place(0, 1, 8);
  Draw();
  // The digit sits in the middle of the block; its ink is the number colour.
  const Rgba8 ink = Tinted({255, 255, 255, 255}, theme().numberColor);
  bool found = false;
  for (float dx = -0.2f; dx <= 0.2f && !found; dx += 0.02f) {
    found = Near(PixelAt(screen_.ScreenOfCell(0, 1, {dx, 0.05f})), ink);
  }
  EXPECT_TRUE(found);
  EXPECT_FALSE(Near(PixelAt(screen_.ScreenOfCell(0, 1, kFaceSample)), ink)) << "the face is not ink";
}

}  // namespace

namespace {

// A dialog's or a panel's box is opaque: over a board full of blocks, a coin and the
// start prompt, every pixel of the box clear of its own texts, buttons and icons is the
// box's picture in the theme's dialog colour, whatever lies under it.
struct BoxCase {
  const char* dialog;  // the object shown
  const char* box;
};

class DialogBoxRenderTest : public BattleRenderTest {
 protected:
  // The box's own picture at a point of its rectangle, tinted as the theme paints it.
  static Rgba8 BoxPixelAt(const engine::Image& box, const engine::Rect& area, Vec2 point) {
    const engine::Sprite& sprite = *box.sprite;
    const engine::Rect region = sprite.region();
    const float u = (point.x - area.x) / area.width;
    const float v = (point.y - area.y) / area.height;
    const Rgba8 texel = sprite.texture().GetPixel(static_cast<int>(region.x + u * region.width),
                                                  static_cast<int>(region.y + v * region.height));
    return Tinted(texel, box.color());
  }

  // The rectangles of everything the dialog draws over its box or beside it, but for the
  // dim behind it and the box itself, a little grown for a pulse or a wobble.
  static void PartsOf(const engine::GameObject& object, const engine::GameObject& dim,
                      const engine::GameObject& box, std::vector<engine::Rect>& parts) {
    if (!object.activeInHierarchy()) return;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    const auto* image = object.GetComponent<engine::Image>();
    const auto* text = object.GetComponent<engine::Text>();
    const bool draws = (image != nullptr && image->color().a > 0) || text != nullptr;
    if (&object != &box && &object != &dim && draws && rect != nullptr) {
      const engine::Rect r = rect->screenRect();
      parts.push_back({r.x - 12, r.y - 12, r.width + 24, r.height + 24});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) PartsOf(*object.GetChild(i), dim, box, parts);
  }

  void FillTheBoard() {
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < BattleCtrl::ColNum; ++col) {
        if (row == 5 && col == 2) {
          screen_.PlaceCoin(row, col);
        } else {
          screen_.Place(row, col, 2 << ((row + col) % 11));
        }
      }
    }
  }

  bool OverABlock(Vec2 point) const {
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < BattleCtrl::ColNum; ++col) {
        const engine::Rect cell = engine::Rect::FromMinMax(screen_.ScreenOfCell(row, col, {-1.1f, -1.1f}),
                                                           screen_.ScreenOfCell(row, col, {1.1f, 1.1f}));
        if (cell.Contains(point)) return true;
      }
    }
    return false;
  }
};

TEST_F(DialogBoxRenderTest, NothingUnderADialogBoxShowsThroughItInADarkThemeOrALightOne) {
  FillTheBoard();
  engine::World& world = screen_.host().world();
  const BoxCase cases[] = {{"boostersPanel", "boostersBox"},
                           {"levelPanel", "levelBox"},
                           {"menuPause", "pauseBox"},
                           {"menuContinue", "revivePanel"},
                           {"gameOverPanel", "gameOverBox"}};
  for (const int themeId : {0, 1, 3, 5}) {
    ThemeCtrl::Instance()->SetTheme(themeId);
    for (const BoxCase& c : cases) {
      SCOPED_TRACE("theme " + std::to_string(themeId) + ", " + c.box);
      engine::GameObject& dialog = *world.FindObject(c.dialog);
      dialog.SetActive(true);
      screen_.battle().waittingStartTxt->SetActive(true);  // the start prompt lies under the boosters
      Draw();
      const engine::GameObject& box = *dialog.FindInSubtree(c.box);
      const engine::Image& boxImage = *box.GetComponent<engine::Image>();
      ASSERT_EQ(boxImage.color(), theme().bgColor);
      const engine::Rect area = box.GetComponent<engine::RectTransform>()->screenRect();
      std::vector<engine::Rect> parts;
      PartsOf(dialog, dialog, box, parts);
      // Clear of the rounded corners, whose radius is 8% of the picture's width and 16%
      // of its height.
      const float insetX = area.width * 0.09f, insetY = area.height * 0.17f;
      int sampled = 0, overBlocks = 0;
      for (float y = area.y + insetY; y < area.max().y - insetY; y += 9) {
        for (float x = area.x + insetX; x < area.max().x - insetX; x += 9) {
          const Vec2 point{x, y};
          if (std::any_of(parts.begin(), parts.end(),
                          [&](const engine::Rect& r) { return r.Contains(point); }))
            continue;
          ++sampled;
          overBlocks += OverABlock(point) ? 1 : 0;
          ASSERT_TRUE(Near(PixelAt(point), BoxPixelAt(boxImage, area, point))) << "at " << x << ", " << y;
        }
      }
      EXPECT_GT(sampled, 100);
      EXPECT_GT(overBlocks, 20) << "the box lies over the blocks";
      dialog.SetActive(false);
    }
  }
}

}  // namespace

namespace {

// Under the launcher's band, down to the bottom edge and across the whole width, the
// screen is the theme's background: no black band on a tall phone, and no box wider
// than the board in another colour on a tablet.
struct ScreenCase {
  int width, height;
};

TEST(UnderTheLauncherRenderTest, TheScreenUnderTheLauncherIsTheThemesBackgroundOnEveryScreen) {
  for (const ScreenCase c : {ScreenCase{1080, 1920}, ScreenCase{1080, 2340}, ScreenCase{1536, 2048}}) {
    BattleScreen screen(c.width, c.height);
    screen.HideBoostersPanel();
    const engine::SpriteRenderer& launcher = *screen.battle().shooterBg;
    const float launcherBottom =
        screen.ScreenOfWorld({0, launcher.gameObject().position().y - launcher.size().y / 2}).y;
    for (const int themeId : {0, 3}) {
      SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", theme " +
                   std::to_string(themeId));
      ThemeCtrl::Instance()->SetTheme(themeId);
      screen.host().Frame();
      engine::OffscreenImage image;
      ASSERT_TRUE(engine::RenderDrawListToImage(screen.host().drawList(), c.width, c.height, image));
      const Rgba8 background = Tinted({255, 255, 255, 255}, ThemeCtrl::Instance()->CurTheme().bgColor);
      ASSERT_GT(launcherBottom, 100) << "a band shows under the launcher";
      for (int y = 0; y < static_cast<int>(launcherBottom) - 2; y += 10) {
        for (int x = 0; x < c.width; x += 10) {
          ASSERT_TRUE(Near(image.AtScreen(x, y), background)) << "at " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
