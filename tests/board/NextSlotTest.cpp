// The next block's slot, the preview the player paid for, stays in sight while the player
// aims: on a 9:16, a 19.5:9 and a 3:4 screen, with the finger over each column, the bullet
// in the launcher covers no part of it (the preview, its empty face, its caption), and it
// lies on the screen, above the board at its highest and clear of the bar's buttons and
// texts.

#include <string>
#include <vector>

#include "board/BlockCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

struct Screen {
  int width, height;
  const char* name;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

class NextSlotTest : public BattleFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LoadBattle([] { engine::Prefs::SetInt("NEXTB", 1); });  // the preview booster, taken
  }

  // Every sprite drawn under `object`, as screen rectangles.
  static void SpriteRects(const engine::GameObject& object, std::vector<engine::Rect>& rects) {
    if (!object.activeInHierarchy()) return;
    if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        sprite != nullptr && sprite->sprite != nullptr && sprite->color().a > 0) {
      const engine::Vec3 scale = object.lossyScale();
      const engine::Vec2 half{sprite->size().x * scale.x / 2, sprite->size().y * scale.y / 2};
      const engine::Vec3 at = object.position();
      const engine::Camera& camera = *engine::Camera::main();
      rects.push_back(engine::Rect::FromMinMax(camera.WorldToScreenPoint({at.x - half.x, at.y - half.y, 0}),
                                               camera.WorldToScreenPoint({at.x + half.x, at.y + half.y, 0})));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) SpriteRects(*object.GetChild(i), rects);
  }

  std::vector<engine::Rect> SlotRects() {
    std::vector<engine::Rect> rects;
    SpriteRects(*battle().nextBlockP, rects);
    SpriteRects(*battle().blankBlock, rects);
    SpriteRects(*battle().nextCtxt, rects);
    return rects;
  }
};

TEST_P(NextSlotTest, TheBulletNeverCoversTheSlotWhereverThePlayerAims) {
  StartGame();
  ASSERT_NE(battle().defaultBlock, nullptr) << "the preview is drawn";
  ASSERT_FALSE(battle().blankBlock->activeSelf()) << "the preview in place of the empty face";
  const int values[] = {2, 4, 8, 16, 32};
  for (int col = 0; col < BattleCtrl::ColNum; ++col) {
    SCOPED_TRACE(col);
    SetBullet(values[col]);
    PressAt(ColumnX(col), 0);
    MoveTo(ColumnX(col), 0);
    host->Frame();
    ASSERT_NEAR(battle().curBullet->gameObject().position().x, ColumnX(col), 0.01f) << "the bullet follows";
    std::vector<engine::Rect> bullet;
    SpriteRects(battle().curBullet->gameObject(), bullet);
    ASSERT_FALSE(bullet.empty());
    for (const engine::Rect& part : SlotRects()) {
      for (const engine::Rect& block : bullet) EXPECT_FALSE(Overlap(part, block));
    }
    ReleaseAt(ColumnX(col), 0);
    WaitForTurnEnd();
  }
}

TEST_P(NextSlotTest, TheSlotLiesInTheBarClearOfTheBoardAndOfTheBarsOwnParts) {
  const float boardTop =
      engine::Camera::main()
          ->WorldToScreenPoint({0, BattleCtrl::BoardMoveUpMaxY + BattleCtrl::BoardLocalYStart, 0})
          .y;
  // The preview of the booster, then the empty face of a game without it.
  for (bool booster : {true, false}) {
    SCOPED_TRACE(booster ? "the preview" : "the empty face");
    if (!booster) {
      CloseBattle();
      LoadBattle();
    }
    StartGame();
    const std::vector<engine::Rect> slot = SlotRects();
    ASSERT_EQ(battle().blankBlock->activeSelf(), !booster);
    ASSERT_GE(slot.size(), 3u) << "a face, what it shows and the caption";
    for (const engine::Rect& part : slot) {
      EXPECT_GE(part.x, 0);
      EXPECT_LE(part.max().x, static_cast<float>(GetParam().width));
      EXPECT_LE(part.max().y, static_cast<float>(GetParam().height)) << "on the screen";
      EXPECT_GE(part.y, boardTop) << "above the board at its highest";
      for (const char* name : {"OnClickPause", "scoreTxt", "recordTxt", "crownImg", "coinCounter",
                               "levelSlider", "startLevelTxt"}) {
        const engine::GameObject* piece = world().FindObject("topBar")->FindInSubtree(name);
        ASSERT_NE(piece, nullptr) << name;
        EXPECT_FALSE(Overlap(part, piece->GetComponent<engine::RectTransform>()->screenRect())) << name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, NextSlotTest,
                         ::testing::Values(Screen{1080, 1920, "Phone9x16"}, Screen{1080, 2340, "Phone19x9"},
                                           Screen{1536, 2048, "Tablet3x4"}),
                         [](const ::testing::TestParamInfo<Screen>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
