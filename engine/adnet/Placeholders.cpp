// The picture of the test network's advertisements: honest placeholders that say
// what they are. Sizes are in dp (a phone screen is 360 dp wide) turned into screen
// pixels, so the placeholders look alike on every screen; every text sits well inside
// its box, light on dark or dark on light.

#include "engine/adnet/Network.hpp"
#include "engine/core/World.hpp"
#include "engine/render/DrawList.hpp"

namespace adnet {

namespace {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;

constexpr std::string_view kTestAdvertisement = "Test advertisement";
constexpr std::string_view kCloseLabel = "Close";
constexpr std::string_view kAdBadge = "Ad";
constexpr std::string_view kNetworkLine = "from the Twofold test network";

constexpr Color kBannerFrame{1.0f, 0.70f, 0.0f};  // amber
constexpr Color kBannerFill{0.118f, 0.153f, 0.180f};
constexpr Color kCardFill{0.063f, 0.086f, 0.110f};
constexpr Color kLightText{1, 1, 1};
constexpr Color kSoftText{0.81f, 0.85f, 0.86f};
constexpr Color kDarkText{0.063f, 0.086f, 0.110f};
constexpr Color kButtonFill{0.925f, 0.937f, 0.945f};
constexpr Color kCountdownFill{0.216f, 0.278f, 0.310f};

// The card's controls in the top-right corner, in dp.
constexpr float kCornerMargin = 16;
constexpr float kCloseWidth = 96, kCloseHeight = 44;
constexpr float kCountdownWidth = 156;
constexpr float kPanelWidth = 336, kPanelHeight = 200;

float PixelsPerDp(const engine::ScreenInfo& screen) { return static_cast<float>(screen.width) / 360.0f; }

Rect Inset(Rect rect, float by) {
  return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

void AddBox(engine::DrawList& list, Rect rect, Color color) {
  engine::UiDrawItem& item = list.AddUiItem();
  item.kind = engine::UiDrawKind::Image;
  item.corners = {rect.min(), engine::Vec2{rect.x + rect.width, rect.y}, rect.max(),
                  engine::Vec2{rect.x, rect.y + rect.height}};
  item.size = rect.size();
  item.color = color;
}

void AddText(engine::DrawList& list, Rect rect, std::string_view text, float fontSize, Color color,
             TextAnchor alignment = TextAnchor::MiddleCenter) {
  engine::UiDrawItem& item = list.AddUiItem();
  item.kind = engine::UiDrawKind::Text;
  item.corners = {rect.min(), engine::Vec2{rect.x + rect.width, rect.y}, rect.max(),
                  engine::Vec2{rect.x, rect.y + rect.height}};
  item.size = rect.size();
  item.color = color;
  item.text = text;
  item.fontSize = fontSize;
  item.alignment = alignment;
}

Rect BannerRect(const BannerView& view, const engine::ScreenInfo& screen) {
  const float dp = PixelsPerDp(screen);
  const float width = static_cast<float>(view.size().width) * dp;
  const float height = static_cast<float>(view.size().height) * dp;
  const float x = (static_cast<float>(screen.width) - width) * 0.5f;
  switch (view.position()) {
    case AdPosition::Top: return {x, static_cast<float>(screen.height) - height, width, height};
    case AdPosition::Bottom: return {x, 0, width, height};
    case AdPosition::Center: break;
  }
  return {x, (static_cast<float>(screen.height) - height) * 0.5f, width, height};
}

// An amber frame with the "Ad" badge in the top-left corner of its inside, which it
// returns.
Rect AddFramedBox(engine::DrawList& list, Rect rect, engine::Vec2 badgeSize, float badgeText, float dp) {
  AddBox(list, rect, kBannerFrame);
  const Rect inner = Inset(rect, 2 * dp);
  AddBox(list, inner, kBannerFill);
  const Rect badge{inner.x, inner.y + inner.height - badgeSize.y, badgeSize.x, badgeSize.y};
  AddBox(list, badge, kBannerFrame);
  AddText(list, badge, kAdBadge, badgeText, kDarkText);
  return inner;
}

// A strip (or box) framed in amber, with an "Ad" badge and two lines of text in the
// middle: big enough to read, small enough to stay inside a 50 dp strip.
void AddBannerBox(engine::DrawList& list, Rect rect, std::string_view label, float dp) {
  const Rect inner = AddFramedBox(list, rect, {24 * dp, 16 * dp}, 11 * dp, dp);
  const bool tall = rect.height > 100 * dp;
  const float titleSize = (tall ? 22 : 15) * dp;
  const float labelSize = (tall ? 14 : 11) * dp;
  const float middle = inner.y + inner.height * 0.5f;
  AddText(list, {inner.x, middle, inner.width, titleSize * 1.3f}, kTestAdvertisement, titleSize, kLightText);
  AddText(list, {inner.x, middle - labelSize * 1.5f, inner.width, labelSize * 1.4f}, label, labelSize,
          kSoftText);
}

// The middle of a full-screen card: a framed panel that says what the card is.
void AddCardPanel(engine::DrawList& list, Rect panel, std::string_view title, float dp) {
  const Rect inner = AddFramedBox(list, panel, {30 * dp, 20 * dp}, 13 * dp, dp);
  const float middle = inner.y + inner.height * 0.5f;
  AddText(list, {inner.x, middle + 4 * dp, inner.width, 34 * dp}, kTestAdvertisement, 24 * dp, kLightText);
  AddText(list, {inner.x, middle - 26 * dp, inner.width, 24 * dp}, title, 14 * dp, kSoftText);
  AddText(list, {inner.x, middle - 52 * dp, inner.width, 22 * dp}, kNetworkLine, 13 * dp, kSoftText);
}

}  // namespace

engine::Rect Network::closeButtonRect(const engine::ScreenInfo& screenInfo) const {
  if (!card_ || !card_->closable) return {};
  const float dp = PixelsPerDp(screenInfo);
  return {static_cast<float>(screenInfo.width) - (kCornerMargin + kCloseWidth) * dp,
          static_cast<float>(screenInfo.height) - (kCornerMargin + kCloseHeight) * dp, kCloseWidth * dp,
          kCloseHeight * dp};
}

void Network::AppendPlaceholders(engine::DrawList& list, const engine::ScreenInfo& screenInfo) const {
  const float dp = PixelsPerDp(screenInfo);
  for (const BannerEntry& entry : banners_) {
    if (entry.view->visible()) AddBannerBox(list, BannerRect(*entry.view, screenInfo), entry.label, dp);
  }
  if (!card_) return;

  const float width = static_cast<float>(screenInfo.width);
  const float height = static_cast<float>(screenInfo.height);
  AddBox(list, {0, 0, width, height}, kCardFill);
  AddCardPanel(list,
               {(width - kPanelWidth * dp) * 0.5f, (height - kPanelHeight * dp) * 0.5f, kPanelWidth * dp,
                kPanelHeight * dp},
               card_->title, dp);

  const Rect close = closeButtonRect(screenInfo);
  if (close.width > 0) {
    AddBox(list, close, kButtonFill);
    AddText(list, close, kCloseLabel, 18 * dp, kDarkText);
    return;
  }
  const Rect countdown{width - (kCornerMargin + kCountdownWidth) * dp,
                       height - (kCornerMargin + kCloseHeight) * dp, kCountdownWidth * dp, kCloseHeight * dp};
  AddBox(list, countdown, kCountdownFill);
  AddText(list, countdown, std::string_view(card_->countdownText.data()), 17 * dp, kLightText);
}

}  // namespace adnet
