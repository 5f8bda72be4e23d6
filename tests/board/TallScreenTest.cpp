// The battle on a 19.5:9 phone (1080 x 2340 pixels): the camera keeps the five columns
// across the width and shows the extra height above and below; the bar across the top
// sits at the top edge, the launcher and the banner band at the bottom, the dialogs in
// the middle; nothing of the interface lies over the board while a shot can be fired,
// and a finger lifted over a column shoots up that column. The notice of a button that
// cannot act stays in sight over every dialog, there and on a 9:16 phone.

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsShow.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiWalk.hpp"
#include "menus/BoosterController.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 2340;

class TallScreenTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    screenWidth = kWidth;
    screenHeight = kHeight;
    LoadBattle();
  }

  static float ScreenY(float worldY) { return engine::Camera::main()->WorldToScreenPoint({0, worldY, 0}).y; }
  engine::Rect ScreenRectOf(const char* holder, const char* name) {
    engine::GameObject* object = world().FindObject(holder)->FindInSubtree(name);
    EXPECT_NE(object, nullptr) << name;
    return object == nullptr ? engine::Rect{} : object->GetComponent<engine::RectTransform>()->screenRect();
  }
  // The drawn interface pieces whose rectangles reach into `area`, by name.
  std::string InterfaceOver(engine::Rect area) {
    std::string found;
    const auto* canvas = world().FindObject("Canvas")->GetComponent<engine::Canvas>();
    auto visit = [&](const engine::Graphic& graphic, const engine::UiNodeState& state) {
      if (graphic.color().a * state.alpha <= 0) return;
      const engine::ScreenQuad quad = engine::ScreenQuadOf(state.placement, canvas->canvasToScreen());
      const engine::Rect r = engine::Rect::FromMinMax(quad.corners[0], quad.corners[2]);
      const bool apart = r.x + r.width <= area.x || area.x + area.width <= r.x || r.y + r.height <= area.y ||
                         area.y + area.height <= r.y;
      if (!apart) found += graphic.gameObject().name() + " ";
    };
    engine::VisitCanvasGraphics(*canvas, visit);
    return found;
  }
};

TEST_F(TallScreenTest, TheBarSitsAtTheTopEdgeAndTheLauncherAndBannerBandAtTheBottom) {
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 15.6f, 1e-4f);
  // The top of the board's first row at its highest.
  const float boardTop = ScreenY(BattleCtrl::BoardMoveUpMaxY + BattleCtrl::BoardLocalYStart);
  for (const char* name : {"scoreTxt", "recordTxt", "OnClickPause", "coinCounter", "levelSlider"}) {
    SCOPED_TRACE(name);
    const engine::Rect r = ScreenRectOf("topBar", name);
    EXPECT_LE(r.y + r.height, kHeight);
    EXPECT_GE(r.y, kHeight - 250) << "within the top of the screen, as on a 9:16 one";
    EXPECT_GT(r.y, boardTop) << "above the board";
  }
  // The launcher's band in the bottom quarter, the banner band under it down to the edge.
  const engine::SpriteRenderer& band = *battle().shooterBg;
  EXPECT_LT(ScreenY(band.gameObject().position().y), kHeight / 4.0f);
  const engine::SpriteRenderer& bannerBand = *ThemeCtrl::Instance()->mask2;
  const float bannerBandTop = bannerBand.gameObject().position().y + bannerBand.size().y / 2;
  EXPECT_GE(bannerBandTop, band.gameObject().position().y - band.size().y / 2) << "no gap between them";
  EXPECT_LT(ScreenY(bannerBandTop - bannerBand.size().y), 0) << "down past the bottom edge";

  // The boosters panel: its box in the middle, its two small buttons under it and above
  // the launcher's band.
  const engine::Rect box = ScreenRectOf("boostersPanel", "boostersBox");
  EXPECT_NEAR(box.center().y, kHeight / 2.0f, 30);
  const float bandTop = ScreenY(band.gameObject().position().y + band.size().y / 2);
  for (const char* name : {"RateUs", "Privacy"}) {
    SCOPED_TRACE(name);
    const engine::Rect r = ScreenRectOf("boostersPanel", name);
    EXPECT_LE(r.y + r.height, box.y);
    EXPECT_GE(r.y, bandTop);
  }
}

TEST_F(TallScreenTest, NothingCoversTheBoardAndAFingerOverAColumnShootsThatColumn) {
  StartGame();
  const engine::Rect boardArea = engine::Rect::FromMinMax(
      engine::Camera::main()->WorldToScreenPoint({-BattleCtrl::BoardWidth / 2, -7.3f, 0}),
      engine::Camera::main()->WorldToScreenPoint(
          {BattleCtrl::BoardWidth / 2, BattleCtrl::BoardMoveUpMaxY + BattleCtrl::BoardLocalYStart, 0}));
  EXPECT_EQ(InterfaceOver(boardArea), "");

  // 14.4 units across 1080 pixels, centred; the middle of the screen's height is in the
  // aiming band.
  const int values[] = {2, 4, 8, 16, 32};
  for (int col = 0; col < BattleCtrl::ColNum; ++col) {
    SCOPED_TRACE(col);
    SetBullet(values[col]);
    const engine::Vec2 finger{kWidth / 2.0f + ColumnX(col) * kWidth / 14.4f, kHeight / 2.0f};
    host->PointerDown(finger);
    host->PointerMove(finger);
    host->PointerUp(finger);
    WaitForTurnEnd();
    EXPECT_EQ(Cell(0, col), values[col]);
  }
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  EXPECT_EQ(InterfaceOver(boardArea), "");
}

// The pause dialog on the same phone: its box in the middle of the screen.
TEST_F(TallScreenTest, ADialogSitsInTheMiddleOfTheScreen) {
  StartGame();
  ASSERT_TRUE(Click("OnClickPause"));
  const engine::Rect box = ScreenRectOf("menuPause", "pauseBox");
  EXPECT_NEAR(box.center().y, kHeight / 2.0f, 30);
  EXPECT_NEAR(box.center().x, kWidth / 2.0f, 1);
}

}  // namespace

namespace {

// The notice of a button that cannot act, on a 9:16 phone and on a 19.5:9 one, with the
// bottom banner showing: over each dialog that can show it, nothing is drawn over it
// (not the banner, not a dialog) and it hides none of the dialog's buttons, nor its box.
enum class NoticeOver { BoostersPanel, ContinueDialog, ThemeShop, LevelPanel };

struct NoticeCase {
  int width, height;
  NoticeOver over;
  const char* text;
  const char* box;  // the dialog's box, by name
  const char* name;
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class NoticeInSightTest : public BattleFixture, public ::testing::WithParamInterface<NoticeCase> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LoadBattle([this] {
      host->ads().SetFill(adnet::Format::Banner, 1);
      host->ads().SetLatency(0);
      engine::Prefs::SetInt("Setting_KeyCoin", 0);
    });
    host->RunFor(AdsShow::BannerWait + 0.1);
  }

  void StartAndLoseTheGame() {
    StartGame();
    LoseTheGame();
  }

  void ShowNoticeOver(NoticeOver over) {
    switch (over) {
      case NoticeOver::BoostersPanel: ASSERT_TRUE(Click("CustomBlock(coin)")); break;
      case NoticeOver::ContinueDialog:
        StartAndLoseTheGame();
        ASSERT_TRUE(Click("CoinReviveClick"));
        break;
      case NoticeOver::ThemeShop:
        StartAndLoseTheGame();
        ASSERT_TRUE(Click("CloseReviveNow"));
        host->RunFor(0.5);
        ASSERT_TRUE(Click("OnTouchBtnTheme"));
        host->RunFor(0.4);
        ASSERT_TRUE(Click("OnClickChooseTheme(1)"));  // a mystery slot, for 1000 coins
        host->RunFor(0.4);
        break;
      case NoticeOver::LevelPanel:
        StartGame();
        LevelManager::instance->AddScore(LevelManager::instance->scoreToNextLevel);
        host->RunFor(1.6);
        ASSERT_TRUE(Click("ShowRewardedAd(3)"));  // the doubled reward, with no video to show
        break;
    }
  }

  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
  }
  static engine::Rect RectOf(const engine::UiDrawItem& item) {
    return engine::Rect::FromMinMax(item.corners[0], item.corners[2]);
  }
  // Every shown button under `area`, by name.
  static void ButtonsUnder(const engine::GameObject& object, const engine::Rect& area, std::string& found) {
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<engine::Button>() != nullptr &&
        Overlap(object.GetComponent<engine::RectTransform>()->screenRect(), area)) {
      found += object.name() + " ";
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) ButtonsUnder(*object.GetChild(i), area, found);
  }
};

TEST_P(NoticeInSightTest, NothingCoversTheNoticeAndItCoversNoButtonOfTheDialog) {
  const NoticeCase c = GetParam();
  ShowNoticeOver(c.over);
  const BoosterController& boosters = *BoosterController::instance;
  ASSERT_TRUE(boosters.notiObject->activeInHierarchy());
  ASSERT_EQ(boosters.NotiTxt->text(), c.text);
  const std::vector<adnet::Format> showing = host->ads().ShowingFormats();
  ASSERT_NE(std::find(showing.begin(), showing.end(), adnet::Format::Banner), showing.end())
      << "the banner shows";

  const engine::Rect notice = boosters.notiObject->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_GE(notice.y, 0);
  EXPECT_LE(notice.max().y, static_cast<float>(c.height)) << "on the screen";
  const auto& items = host->drawList().uiItems();
  std::size_t text = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind == engine::UiDrawKind::Text && items[i].text == c.text) text = i;
  }
  ASSERT_LT(text, items.size()) << "the notice is drawn";
  ASSERT_GE(text, 2u);
  EXPECT_EQ(RectOf(items[text - 2]).min(), notice.min()) << "its frame, then its face, then its text";
  bool banner = false;
  for (std::size_t i = text + 1; i < items.size(); ++i) {
    banner = banner || items[i].text == "Test advertisement";
    EXPECT_FALSE(Overlap(RectOf(items[i]), notice))
        << "drawn over the notice: " << (items[i].text.empty() ? "an image" : std::string(items[i].text));
  }
  EXPECT_TRUE(banner) << "the banner's placeholder is drawn after the game's picture";

  std::string under;
  ButtonsUnder(*world().FindObject("Canvas"), notice, under);
  EXPECT_EQ(under, "");
  const engine::GameObject* box = world().FindObject("Canvas")->FindInSubtree(c.box);
  ASSERT_NE(box, nullptr) << c.box;
  EXPECT_FALSE(Overlap(box->GetComponent<engine::RectTransform>()->screenRect(), notice)) << c.box;
}

constexpr const char* kNotEnoughCoins = "Not Enough Coins";
constexpr const char* kNoAd = "Ad Not Available";

INSTANTIATE_TEST_SUITE_P(
    OnBothPhones, NoticeInSightTest,
    ::testing::Values(
        NoticeCase{1080, 1920, NoticeOver::BoostersPanel, kNotEnoughCoins, "boostersBox",
                   "BoostersPanel9x16"},
        NoticeCase{1080, 1920, NoticeOver::ContinueDialog, kNotEnoughCoins, "revivePanel", "Continue9x16"},
        NoticeCase{1080, 1920, NoticeOver::ThemeShop, kNotEnoughCoins, "themeBox", "ThemeShop9x16"},
        NoticeCase{1080, 1920, NoticeOver::LevelPanel, kNoAd, "levelBox", "LevelPanel9x16"},
        NoticeCase{kWidth, kHeight, NoticeOver::BoostersPanel, kNotEnoughCoins, "boostersBox",
                   "BoostersPanel19x9"},
        NoticeCase{kWidth, kHeight, NoticeOver::ContinueDialog, kNotEnoughCoins, "revivePanel",
                   "Continue19x9"},
        NoticeCase{kWidth, kHeight, NoticeOver::ThemeShop, kNotEnoughCoins, "themeBox", "ThemeShop19x9"},
        NoticeCase{kWidth, kHeight, NoticeOver::LevelPanel, kNoAd, "levelBox", "LevelPanel19x9"}),
    [](const ::testing::TestParamInfo<NoticeCase>& param) { return std::string(param.param.name); });

}  // namespace

namespace {

// Every button of the battle screen, in every dialog, is a full touch target on each
// screen shape: at least 44 points on a 360-point-wide phone, that is 44/360 of the
// game's width, in both directions. On a 3:4 tablet the game stands between bars, so the
// share is of the game's width (on a 768-point-wide tablet that is 94 points).
struct TouchScreen {
  int width, height;
  const char* name;
};

void PrintTo(const TouchScreen& s, std::ostream* os) { *os << s.name; }

class TouchTargetTest : public BattleFixture, public ::testing::WithParamInterface<TouchScreen> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LoadBattle();
  }

  static void CollectButtons(const engine::GameObject& object,
                             std::vector<const engine::GameObject*>& found) {
    if (object.GetComponent<engine::Button>() != nullptr) found.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectButtons(*object.GetChild(i), found);
  }
};

TEST_P(TouchTargetTest, EveryButtonIsAFullTouchTarget) {
  // The shop lays out its slots when it first opens.
  engine::GameObject& shop = MenuCtrl::Instance()->menuTheme->gameObject();
  shop.SetActive(true);
  host->Frame();
  shop.SetActive(false);
  const float gameWidth = std::min(static_cast<float>(GetParam().width), GetParam().height * 9.0f / 16.0f);
  const float least = gameWidth * 44.0f / 360.0f;
  std::vector<const engine::GameObject*> buttons;
  CollectButtons(*world().FindObject("Canvas"), buttons);
  EXPECT_GE(buttons.size(), 40u) << "the buttons of every dialog and of the shop";
  for (const engine::GameObject* button : buttons) {
    const engine::Rect area = button->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GE(area.width, least) << button->name() << " is too narrow to touch";
    EXPECT_GE(area.height, least) << button->name() << " is too low to touch";
  }
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, TouchTargetTest,
                         ::testing::Values(TouchScreen{1080, 1920, "Phone9x16"},
                                           TouchScreen{1080, 2340, "Phone19x9"},
                                           TouchScreen{1536, 2048, "Tablet3x4"}),
                         [](const ::testing::TestParamInfo<TouchScreen>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace

namespace {

// The level-up burst plays on the level bar, at the top edge of each screen shape, not on
// the ceiling under it.
class LevelUpBurstTest : public BattleFixture, public ::testing::WithParamInterface<TouchScreen> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LoadBattle();
  }
};

TEST_P(LevelUpBurstTest, TheBurstPlaysOnTheLevelBar) {
  StartGame();
  LevelManager& levels = *LevelManager::instance;
  levels.AddScore(levels.scoreToNextLevel);
  host->Frame();
  ASSERT_TRUE(levels.lvlEffectObj->activeInHierarchy()) << "the burst plays";
  const engine::Vec2 burst = engine::Camera::main()->WorldToScreenPoint(levels.lvlEffectObj->position());
  const engine::Rect bar =
      levels.levelSlider->gameObject().GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_NEAR(burst.y, bar.center().y, 2) << "on the bar, not under it";
  EXPECT_GT(burst.x, bar.x);
  EXPECT_LT(burst.x, bar.max().x);
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, LevelUpBurstTest,
                         ::testing::Values(TouchScreen{1080, 1920, "Phone9x16"},
                                           TouchScreen{1080, 2340, "Phone19x9"},
                                           TouchScreen{1536, 2048, "Tablet3x4"}),
                         [](const ::testing::TestParamInfo<TouchScreen>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
