// The test network's placeholders drawn over the battle screen as the window draws
// them: every text fits its box with room to spare, measured with the game's font, and
// the picture shows the card, its close button and the banner strip in their colours.
// The pictures are written to a folder of the test's own, which goes with it;
// TWOFOLD_AD_PICTURES=DIR writes them there instead, and keeps them for a look.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/FontSizes.hpp"
#include "engine/sdl/OffscreenRender.hpp"
#include "tests/sdl/BattleScreen.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using engine::Rgba8;
using engine::UiDrawItem;
using engine::UiDrawKind;

bool Inside(const UiDrawItem& inner, const UiDrawItem& outer) {
  return inner.corners[0].x >= outer.corners[0].x && inner.corners[0].y >= outer.corners[0].y &&
         inner.corners[2].x <= outer.corners[2].x && inner.corners[2].y <= outer.corners[2].y;
}

class AdPlaceholderRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = engine::GameFontPath();
    ASSERT_FALSE(path.empty()) << "no font to measure with";
    fonts_ = std::make_unique<engine::FontSizes>(path);
    screen_.HideBoostersPanel();
    ads().SetFillAll(1);
    ads().SetLatency(0);
    scope_ = std::make_unique<adnet::Scope>();
    if (const char* kept = std::getenv("TWOFOLD_AD_PICTURES")) {
      pictures_ = kept;
    } else {
      scratch_.emplace("twofold-ad-pictures");
      pictures_ = scratch_->Path();
    }
  }
  const std::filesystem::path& PictureFolder() const { return pictures_; }
  adnet::Network& ads() { return screen_.host().ads(); }
  engine::HeadlessHost& host() { return screen_.host(); }

  // Every text of the placeholders (the items after the game's own) lies within the
  // box drawn last under it, with a margin of a fifth of the box's height on each end
  // (at least 8 px) and a tenth above and below.
  void ExpectTextsFit(std::size_t firstPlaceholder) {
    const auto& items = host().drawList().uiItems();
    int checked = 0;
    for (std::size_t i = firstPlaceholder; i < items.size(); ++i) {
      const UiDrawItem& text = items[i];
      if (text.kind != UiDrawKind::Text) continue;
      const UiDrawItem* box = nullptr;
      for (std::size_t j = i; j-- > firstPlaceholder;) {
        if (items[j].kind == UiDrawKind::Image && Inside(text, items[j])) {
          box = &items[j];
          break;
        }
      }
      ASSERT_NE(box, nullptr) << text.text;
      TTF_Font* font = fonts_->At(static_cast<int>(text.fontSize + 0.5f));
      ASSERT_NE(font, nullptr);
      int w = 0, h = 0;
      TTF_SizeUTF8(font, std::string(text.text).c_str(), &w, &h);
      const float ink = static_cast<float>(w), inkHeight = 0.73f * text.fontSize;
      const float side = std::max(8.0f, std::min(box->size.y * 0.2f, box->size.x * 0.05f));
      const float left = text.corners[0].x + (text.size.x - ink) / 2;  // texts are centred
      const float middle = text.corners[0].y + text.size.y / 2;
      const std::string what = "\"" + std::string(text.text) + "\" (" + std::to_string(w) + " px of " +
                               std::to_string(box->size.x) + ")";
      EXPECT_GE(left, box->corners[0].x + side) << what;
      EXPECT_LE(left + ink, box->corners[2].x - side) << what;
      EXPECT_GE(middle - inkHeight / 2, box->corners[0].y + box->size.y * 0.1f) << what;
      EXPECT_LE(middle + inkHeight / 2, box->corners[2].y - box->size.y * 0.1f) << what;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }

  engine::OffscreenImage Render(const std::string& name) {
    engine::OffscreenImage image;
    EXPECT_TRUE(
        engine::RenderDrawListToImage(host().drawList(), BattleScreen::kWidth, BattleScreen::kHeight, image));
    const std::filesystem::path file = PictureFolder() / name;
    EXPECT_TRUE(engine::RenderDrawListToPng(host().drawList(), BattleScreen::kWidth, BattleScreen::kHeight,
                                            file.string()));
    std::printf("placeholder picture: %s\n", file.string().c_str());
    return image;
  }

  std::unique_ptr<engine::FontSizes> fonts_;
  BattleScreen screen_;
  std::unique_ptr<adnet::Scope> scope_;
  std::optional<test_support::TempFolder> scratch_;
  std::filesystem::path pictures_;
};

bool NearColour(Rgba8 pixel, Rgba8 expected, int tolerance = 6) {
  return std::abs(pixel.r - expected.r) <= tolerance && std::abs(pixel.g - expected.g) <= tolerance &&
         std::abs(pixel.b - expected.b) <= tolerance;
}

// Pixels in the rectangle that differ from its fill: the ink of its text.
int InkPixels(const engine::OffscreenImage& image, engine::Rect rect, Rgba8 fill) {
  int ink = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.max().y); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.max().x); ++x) {
      if (!NearColour(image.AtScreen(x, y), fill, 60)) ++ink;
    }
  }
  return ink;
}

TEST_F(AdPlaceholderRenderTest, BannersStandAtTheirPlacesOverTheGameAndReadPlainly) {
  adnet::BannerView banner(std::string(adnet::TestAdUnits::Banner), adnet::kBannerSize,
                           adnet::AdPosition::Bottom);
  adnet::BannerView mrec(std::string(adnet::TestAdUnits::MRec), adnet::kMediumRectangleSize,
                         adnet::AdPosition::Center);
  banner.LoadAd({});
  mrec.LoadAd({});
  host().Frame();
  host().Frame();
  ASSERT_TRUE(banner.visible() && mrec.visible());
  std::size_t first = 0;
  const auto& items = host().drawList().uiItems();
  while (first < items.size() && items[first].text != "Ad") ++first;
  ASSERT_GT(first, 1u) << "the game's picture comes first";
  first -= 3;  // the frame, the fill and the badge before the badge's text
  ExpectTextsFit(first);
  const engine::OffscreenImage image = Render("ad-banners.png");
  // The strip's amber frame at the bottom centre, its dark fill inside.
  EXPECT_TRUE(NearColour(image.AtScreen(540, 1), {255, 179, 0, 255})) << "frame";
  EXPECT_TRUE(NearColour(image.AtScreen(100, 20), {30, 39, 46, 255})) << "fill";
  const Rgba8 beside = image.AtScreen(10, 20);  // the strip is 960 of 1080 px wide: the game shows beside it
  EXPECT_FALSE(NearColour(beside, {255, 179, 0, 255}, 40) || NearColour(beside, {30, 39, 46, 255}, 10));
}

TEST_F(AdPlaceholderRenderTest, TheRewardedCardCountsDownThenOffersItsCloseButton) {
  std::unique_ptr<adnet::RewardedAd> rewarded;
  adnet::RewardedAd::Load(std::string(adnet::TestAdUnits::Rewarded), {}, *scope_,
                          [&rewarded](auto ad, auto) { rewarded = std::move(ad); });
  host().Frame();
  ASSERT_NE(rewarded, nullptr);
  const std::size_t gameItems = host().drawList().uiItems().size();
  rewarded->Show(nullptr);
  host().Frame();
  ExpectTextsFit(gameItems);
  engine::OffscreenImage image = Render("ad-rewarded-countdown.png");
  EXPECT_TRUE(NearColour(image.AtScreen(5, 5), {16, 22, 28, 255})) << "the card hides the game";
  EXPECT_TRUE(NearColour(image.AtScreen(540, 1700), {16, 22, 28, 255}));

  host().RunFor(adnet::Network::kRewardedCountdown);
  ExpectTextsFit(gameItems);
  image = Render("ad-rewarded-close.png");
  const engine::Rect close = ads().closeButtonRect(host().world().screen());
  const Rgba8 buttonFill{236, 239, 241, 255};
  EXPECT_TRUE(
      NearColour(image.AtScreen(static_cast<int>(close.x) + 4, static_cast<int>(close.y) + 4), buttonFill));
  EXPECT_GT(InkPixels(image, close, buttonFill), 200) << "\"Close\" is written on the button";
}

TEST_F(AdPlaceholderRenderTest, TheInterstitialCardAtAHalfSizedScreen) {
  host().world().screen() = engine::ScreenInfo{540, 960, 0};
  std::unique_ptr<adnet::InterstitialAd> interstitial;
  adnet::InterstitialAd::Load(std::string(adnet::TestAdUnits::Interstitial), {}, *scope_,
                              [&interstitial](auto ad, auto) { interstitial = std::move(ad); });
  host().Frame();
  ASSERT_NE(interstitial, nullptr);
  const std::size_t gameItems = host().drawList().uiItems().size();
  interstitial->Show();
  host().Frame();
  ExpectTextsFit(gameItems);
  engine::OffscreenImage image;
  ASSERT_TRUE(engine::RenderDrawListToImage(host().drawList(), 540, 960, image));
  EXPECT_TRUE(engine::RenderDrawListToPng(host().drawList(), 540, 960,
                                          (PictureFolder() / "ad-interstitial-540.png").string()));
  const engine::Rect close = ads().closeButtonRect(host().world().screen());
  EXPECT_GT(InkPixels(image, close, {236, 239, 241, 255}), 50);
}

}  // namespace
