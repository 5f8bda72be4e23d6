// The panel a game ends on is one card over the dimmed board, on a 9:16, a 19.5:9 and a
// 3:4 screen: every part of it lies on the card, no two parts overlap (the reward button
// at either end of its wobble, the row of round buttons with their captions before and
// after it takes the reward's place), and the card stays clear of the launcher's band
// and of the screen's edges.

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "services/UIShaker.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

struct Screen {
  int width, height;
  const char* name;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

struct Part {
  std::string name;
  engine::Rect rect;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
         inner.max().y <= outer.max().y;
}

// Each part of the card, by the name of its object; the round buttons and their captions
// are found in the game-over dialog's row, the rest on the panel.
constexpr const char* kPanelParts[] = {"gameOverTitle",    "finalScoreTxt",  "finalRecordTxt", "bestBlock",
                                       "bestBlockCaption", "OnClickRestart", "OnClickHome"};
constexpr const char* kDialogParts[] = {"crownImg", "animCoinTarget", "coinTxt", "OnTouchBtnReward"};
constexpr const char* kRowParts[] = {"OnTouchBtnSound",       "OnTouchBtnRate",
                                     "OnTouchBtnTheme",       "OnTouchBtnSoundCaption",
                                     "OnTouchBtnRateCaption", "OnTouchBtnThemeCaption"};

class FinalPanelLayoutTest : public BattleFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LoadBattle();
    StartGame();
    LoseTheGame();
    ASSERT_TRUE(Click("CloseReviveNow"));
    host->RunFor(1.2);
    panel = world().FindObject("gameOverPanel");
    ASSERT_TRUE(panel != nullptr && panel->activeInHierarchy());
  }

  engine::Rect RectOf(const char* name) {
    const engine::GameObject* object = panel->FindInSubtree(name);
    EXPECT_NE(object, nullptr) << name;
    return object == nullptr ? engine::Rect{} : object->GetComponent<engine::RectTransform>()->screenRect();
  }

  // The card's parts as they stand, with the reward button turned to `wobble` degrees.
  std::vector<Part> Parts(float wobble) {
    engine::GameObject& reward = *MenuCtrl::Instance()->menuGameOver->rewardBtn;
    const float rest = reward.localRotationZ();
    reward.SetLocalRotationZ(wobble);
    std::vector<Part> parts;
    for (const char* name : kPanelParts) parts.push_back({name, RectOf(name)});
    for (const char* name : kDialogParts) parts.push_back({name, RectOf(name)});
    for (const char* name : kRowParts) parts.push_back({name, RectOf(name)});
    reward.SetLocalRotationZ(rest);
    return parts;
  }

  void ExpectApartAndOnTheCard(const std::vector<Part>& parts) {
    const engine::Rect card = RectOf("gameOverBox");
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(Inside(parts[i].rect, card)) << parts[i].name << " runs off the card";
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect)) << parts[i].name << " overlaps " << parts[j].name;
      }
    }
  }

  engine::GameObject* panel = nullptr;
};

TEST_P(FinalPanelLayoutTest, TheCardClearsTheLaunchersBandAndTheScreensEdges) {
  const engine::Rect card = RectOf("gameOverBox");
  const engine::SpriteRenderer& band = *battle().shooterBg;
  const float bandTop = engine::Camera::main()
                            ->WorldToScreenPoint({0, band.gameObject().position().y + band.size().y / 2, 0})
                            .y;
  EXPECT_GT(card.y, bandTop) << "above the launcher's band";
  EXPECT_GE(card.x, 0);
  EXPECT_LE(card.max().x, static_cast<float>(GetParam().width));
  EXPECT_LE(card.max().y, static_cast<float>(GetParam().height));
  const engine::GameObject* notice = world().FindObject("notiObject");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(Overlap(card, notice->GetComponent<engine::RectTransform>()->screenRect()))
      << "the notice of a button that cannot act stays clear of it";
}

TEST_P(FinalPanelLayoutTest, NoTwoPartsOfTheCardOverlapWhileTheRewardWobblesOrAfterItIsUsed) {
  const float swing = MenuCtrl::Instance()->menuGameOver->rewardBtn->GetComponent<UIShaker>()->alpha;
  ASSERT_GT(swing, 0);
  for (const float wobble : {-swing, 0.0f, swing}) {
    SCOPED_TRACE(wobble);
    ExpectApartAndOnTheCard(Parts(wobble));
  }
  // The reward taken: the row moves up into the reward button's place, which is hidden.
  MenuGameOverCtrl& gameOver = *MenuCtrl::Instance()->menuGameOver;
  gameOver.OnEvent_VideoRewarded(nullptr, nullptr);
  host->RunFor(1);
  ASSERT_FLOAT_EQ(gameOver.btnsContainer->anchoredPosition().y,
                  MenuGameOverCtrl::BtnsContainerPosYIfNoRewardBtn);
  std::vector<Part> parts;
  for (const Part& part : Parts(0)) {
    if (part.name != "OnTouchBtnReward") parts.push_back(part);
  }
  ExpectApartAndOnTheCard(parts);
  EXPECT_NEAR(RectOf("OnTouchBtnSound").y, RectOf("rewardBtnContainer").y, 1) << "in the reward's place";
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, FinalPanelLayoutTest,
                         ::testing::Values(Screen{1080, 1920, "Phone9x16"}, Screen{1080, 2340, "Phone19x9"},
                                           Screen{1536, 2048, "Tablet3x4"}),
                         [](const ::testing::TestParamInfo<Screen>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
