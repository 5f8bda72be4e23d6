// The battle on a 19.5:9 phone (1080 x 2340 pixels): the camera keeps the five columns
// across the width and shows the extra height above and below; the bar across the top
// sits at the top edge, the launcher and the banner band at the bottom, the dialogs in
// the middle; nothing of the interface lies over the board while a shot can be fired,
// and a finger lifted over a column shoots up that column.

#include <string>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiWalk.hpp"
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
