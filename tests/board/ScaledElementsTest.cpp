// The interface's elements grow, shrink and turn about their middle: TAP TO START's
// pulse, the streak banner's pop, the coin counter's bump, a button's press and the
// reward button's wobble leave each element's centre where it was laid out.

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class ScaledElementsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LoadBattle();
  }
};

TEST_F(ScaledElementsTest, AScaledOrTurnedElementKeepsItsCentre) {
  struct Case {
    const char* name;
    float scale, degrees;
  };
  const Case cases[] = {
      {"waittingStartTxt", 1.1f, 0},  // the start prompt's pulse
      {"blockCombo", 0.3f, 0},        // the streak banner, popping up from nothing
      {"counter", 1.2f, 0},           // the coin counter's bump
      {"PlayGameNow", 1.3f, 0},       // a press
      {"OnTouchBtnTheme", 1.3f, 0},   // a zoom button's swell
      {"OnTouchBtnReward", 1, 4},     // the reward button's wobble
  };
  engine::GameObject* canvas = world().FindObject("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = canvas->FindInSubtree(c.name);
    ASSERT_NE(object, nullptr);
    const auto& rect = *object->GetComponent<engine::RectTransform>();
    const engine::Rect before = rect.canvasRect();
    object->SetLocalScale({c.scale, c.scale, 1});
    object->SetLocalRotationZ(c.degrees);
    const engine::Rect after = rect.canvasRect();
    object->SetLocalScale({1, 1, 1});
    object->SetLocalRotationZ(0);
    EXPECT_NE(after.width, before.width) << "the change shows";
    EXPECT_NEAR(after.center().x, before.center().x, 0.01f);
    EXPECT_NEAR(after.center().y, before.center().y, 0.01f);
  }
}

}  // namespace
