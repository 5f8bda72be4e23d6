/*
 * Builds small UI scenes and checks what BuildDrawList makes of them: alpha, screen geometry,
 * order, and which items are left out. Each test or table case has its own UiScreen and fills it
 * before building the list, which is a snapshot of the world at that call. The order tests give
 * each image its own alpha and read the sequence of alphas back. The slider tests need no draw
 * list, since they read the fill amount straight from the linked image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "tests/ui/UiTestSupport.hpp"

namespace {

using engine::CanvasGroup;
using engine::DrawList;
using engine::Image;
using engine::Rect;
using engine::UiDrawItem;
using ui_test::UiScreen;

// The two groups sit on nested objects and the image is inside the inner one, so the drawn alpha
// is the product of all three unless a group is disabled or out of range.
struct AlphaCase {
  const char* what;
  float outer, inner;
  bool innerEnabled;
  float imageAlpha;
  float drawnAlpha;  // < 0: not drawn
};

// For the nested case, 0.5 * 0.5 * 0.8 gives 0.2. A disabled group counts as 1, so its 0.1 has no
// effect and 0.5 remains. An outer alpha of 2 is held to 1, which leaves the image's own 0.5.
TEST(CanvasGroupTest, GroupAlphaMultipliesDownTheTree) {
  const AlphaCase cases[] = {
      {"no fade", 1, 1, true, 1, 1},
      {"outer half", 0.5f, 1, true, 1, 0.5f},
      {"nested groups multiply", 0.5f, 0.5f, true, 0.8f, 0.2f},
      {"disabled group ignored", 0.5f, 0.1f, false, 1, 0.5f},
      {"clamped above one", 2, 1, true, 0.5f, 0.5f},
      {"faded out is not drawn", 0, 1, true, 1, -1},
  };
  for (const AlphaCase& c : cases) {
    SCOPED_TRACE(c.what);
    UiScreen screen;
    engine::GameObject& dialog = screen.Element("dialog", {0, 0, 1080, 1920});
    dialog.AddComponent<CanvasGroup>().SetAlpha(c.outer);
    engine::GameObject& body = screen.Element("body", {0, 0, 500, 500}, &dialog);
    auto& inner = body.AddComponent<CanvasGroup>();
    inner.SetAlpha(c.inner);
    inner.SetEnabled(c.innerEnabled);
    Image& image = screen.ImageAt("icon", {0, 0, 50, 50}, &body);
    image.SetColor(engine::Color(0.2f, 0.4f, 0.6f, c.imageAlpha));

    DrawList list;
    engine::BuildDrawList(screen.world, list);
    // A fully faded image yields no item at all, so the case ends here, before the checks that
    // read the first item.
    if (c.drawnAlpha < 0) {
      EXPECT_TRUE(list.uiItems().empty());
      continue;
    }
    ASSERT_EQ(list.uiItems().size(), 1u);
    EXPECT_NEAR(list.uiItems()[0].color.a, c.drawnAlpha, 1e-5f);
    // The green channel keeps its 0.4, so the colour is not multiplied by alpha on the way into
    // the list.
    EXPECT_FLOAT_EQ(list.uiItems()[0].color.g, 0.4f) << "only alpha fades";
  }
}

// The list holds screen pixels, not canvas units. At scale 0.5 the bar at 100, 200 with size 400
// by 40 becomes a box from 50, 100 to 250, 120.
TEST(UiDrawListTest, ItemsCarryWhatTheBackendNeeds) {
  UiScreen screen(540, 960);  // canvas scale 0.5
  // Draw items point to the sprite instead of holding it, so the library has to stay alive while
  // the list is read.
  engine::SpriteLibrary library;
  const engine::Sprite& coin = library.AddSprite("coin", library.AddTexture("coin", 8, 8));

  Image& bar = screen.ImageAt("levelBar", {100, 200, 400, 40});
  bar.sprite = &coin;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.SetFillAmount(0.25f);
  auto& score = screen.Element("scoreTxt", {0, 1800, 1080, 120}).AddComponent<engine::Text>();
  score.SetText("2048");
  score.fontSize = 64;
  score.alignment = engine::TextAnchor::MiddleCenter;
  score.SetColor(engine::Color(1, 1, 0));
  engine::GameObject& badge = screen.Element("badge", {600, 600, 100, 100});
  // With the pivot in the middle, the position 600, 600 marks the badge's centre instead of its
  // corner. That is why the centre is expected at 300, 300 on screen.
  badge.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
  badge.SetLocalRotationZ(30);
  badge.SetLocalScale({2, 2, 1});
  badge.AddComponent<Image>();
  // A fill amount of 0 leaves nothing to show, and the text element below has no string. Neither
  // may produce an item.
  screen.ImageAt("empty", {0, 0, 10, 10}).fillMethod = engine::FillMethod::Radial360;
  screen.world.FindObject("empty")->GetComponent<Image>()->SetFillAmount(0);
  screen.Element("blank", {0, 0, 10, 10}).AddComponent<engine::Text>();

  DrawList list;
  engine::BuildDrawList(screen.world, list);
  // The three that remain are the bar, the score and the badge, in the order they were added. The
  // checks below index them on that basis.
  ASSERT_EQ(list.uiItems().size(), 3u) << "empty fills and empty texts are left out";

  const UiDrawItem& barItem = list.uiItems()[0];
  EXPECT_EQ(barItem.kind, engine::UiDrawKind::Image);
  EXPECT_EQ(barItem.sprite, &coin);
  EXPECT_EQ(barItem.fillMethod, engine::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(barItem.fillAmount, 0.25f);
  ui_test::ExpectNear(barItem.corners[0], {50, 100});
  ui_test::ExpectNear(barItem.corners[2], {250, 120});
  ui_test::ExpectNear(barItem.size, {200, 20});

  const UiDrawItem& text = list.uiItems()[1];
  EXPECT_EQ(text.kind, engine::UiDrawKind::Text);
  EXPECT_EQ(text.text, "2048");
  // The font size is scaled with the canvas as well: 64 * 0.5 is 32.
  EXPECT_FLOAT_EQ(text.fontSize, 32);
  EXPECT_EQ(text.alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(text.color, engine::Color(1, 1, 0));

  const UiDrawItem& turned = list.uiItems()[2];
  EXPECT_NEAR(turned.rotationZ, 30, 1e-3f);
  // The badge's own scale of 2 and the canvas scale of 0.5 cancel out, so 100 stays 100. The size
  // is measured along the badge's sides, so turning it by 30 degrees does not change it.
  ui_test::ExpectNear(turned.size, {100, 100});
  // The midpoint of two opposite corners is the centre, whatever the rotation.
  ui_test::ExpectNear((turned.corners[0] + turned.corners[2]) * 0.5f, {300, 300});  // turned about its centre
}

// The popup's order of 5 must put it after the hud, even though the hud comes last in the tree.
// Within the hud canvas a parent is drawn before its child, so 0.1 precedes 0.2.
TEST(UiDrawListTest, UiComesAfterTheWorldAndCanvasesDrawInTheirOrder) {
  UiScreen screen;
  engine::SpriteLibrary library;
  const engine::Sprite& cell = library.AddSprite("cell", library.AddTexture("cell", 4, 4));
  screen.world.CreateObject("Main Camera").AddComponent<engine::Camera>();
  screen.world.CreateObject("block").AddComponent<engine::SpriteRenderer>().sprite = &cell;
  auto& popup = screen.world.CreateObject("popup").AddComponent<engine::Canvas>();
  popup.sortingOrder = 5;
  // Each image is told apart by its alpha.
  screen.ImageAt("dialogBg", {0, 0, 10, 10}, &popup.gameObject()).SetColor({0, 0, 0, 0.3f});
  screen.canvas.gameObject().SetAsLastSibling();  // tree order alone would put the hud on top
  Image& hud = screen.ImageAt("hudBg", {0, 0, 10, 10});
  hud.SetColor({0, 0, 0, 0.1f});
  screen.ImageAt("hudIcon", {0, 0, 10, 10}, &hud.gameObject()).SetColor({0, 0, 0, 0.2f});

  DrawList list;
  engine::BuildDrawList(screen.world, list);
  // World sprites go into a list of their own, so the block does not appear among the UI items.
  EXPECT_EQ(list.sprites().size(), 1u);
  std::vector<float> alphas;
  for (const UiDrawItem& item : list.uiItems()) alphas.push_back(item.color.a);
  EXPECT_EQ(alphas, (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

// The inner canvas is a child of the hud image, but its order of -1 draws it first. Two entries in
// the result also show that the walk through the outer canvas does not add the backdrop a second
// time.
TEST(UiDrawListTest, ANestedCanvasIsDrawnOnceInItsOwnOrder) {
  UiScreen screen;
  Image& hud = screen.ImageAt("hud", {0, 0, 10, 10});
  hud.SetColor({0, 0, 0, 0.2f});
  engine::GameObject& inner = screen.Element("inner", {0, 0, 10, 10}, &hud.gameObject());
  inner.AddComponent<engine::Canvas>().sortingOrder = -1;
  screen.ImageAt("backdrop", {0, 0, 10, 10}, &inner).SetColor({0, 0, 0, 0.1f});

  DrawList list;
  engine::BuildDrawList(screen.world, list);
  std::vector<float> alphas;
  for (const UiDrawItem& item : list.uiItems()) alphas.push_back(item.color.a);
  EXPECT_EQ(alphas, (std::vector<float>{0.1f, 0.2f}));
}

struct SliderCase {
  const char* what;
  float min, max, set;
  float value, normalized;
};

// The normalized value is the distance from min over the range, so 15 in 10 to 20 gives 0.5. In
// the empty range from 5 to 5 the value is held at 5 and the normalized value must be 0, not the
// result of a division by zero.
TEST(SliderTest, ValueIsClampedAndDrivesTheFill) {
  const SliderCase cases[] = {
      {"inside", 0, 10, 2.5f, 2.5f, 0.25f},   {"below", 0, 10, -3, 0, 0},     {"above", 0, 10, 42, 10, 1},
      {"offset range", 10, 20, 15, 15, 0.5f}, {"empty range", 5, 5, 7, 5, 0},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.what);
    UiScreen screen;
    Image& fill = screen.ImageAt("fill", {0, 0, 100, 10});
    fill.fillMethod = engine::FillMethod::Horizontal;
    auto& slider = screen.Element("levelSlider", {0, 0, 100, 10}).AddComponent<engine::Slider>();
    slider.SetFillImage(&fill);
    // With max set first, the min that follows is not above it in any of the cases, so setting min
    // does not push max.
    slider.SetMaxValue(c.max);
    slider.SetMinValue(c.min);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.value);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized);
    EXPECT_FLOAT_EQ(fill.fillAmount(), c.normalized);
  }
}

// Traces one slider through shrinking bounds. At 80 of 100 the fill is 0.8; a max of 40 pulls the
// value to 40 and the fill to 1. A min of 60 then lifts max and value to 60, and a max of 50
// brings min down to 50.
TEST(SliderTest, RangeChangesReclampAndRepairTheRange) {
  UiScreen screen;
  Image& fill = screen.ImageAt("fill", {0, 0, 100, 10});
  auto& slider = screen.Element("levelSlider", {0, 0, 100, 10}).AddComponent<engine::Slider>();
  slider.SetMaxValue(100);
  slider.SetValue(80);
  // The image is linked after the value was set, so linking alone must bring the fill up to date.
  slider.SetFillImage(&fill);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.8f);
  slider.SetMaxValue(40);
  EXPECT_FLOAT_EQ(slider.value(), 40);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
  slider.SetMinValue(60);  // above max: max follows
  EXPECT_FLOAT_EQ(slider.maxValue(), 60);
  EXPECT_FLOAT_EQ(slider.value(), 60);
  slider.SetMaxValue(50);  // below min: min follows
  EXPECT_FLOAT_EQ(slider.minValue(), 50);
  // The range is now 50 to 50, so even a normalized value of 2 can only give 50.
  slider.SetNormalizedValue(2);
  EXPECT_FLOAT_EQ(slider.value(), 50);
}

// The fill is a child of the template and is copied along with it. The copied slider must drive
// the copied image; if it kept the old pointer, the template's fill would move to 0.75 and the
// copy's would not.
TEST(SliderTest, CopiesDriveTheirOwnFill) {
  UiScreen screen;
  engine::GameObject& pattern = screen.world.CreateTemplate("bar");
  auto& fill = screen.world.CreateObject("fill", &pattern).AddComponent<Image>();
  pattern.AddComponent<engine::Slider>().SetFillImage(&fill);
  engine::GameObject& copy = screen.world.Instantiate(pattern, &screen.canvas.gameObject());
  auto* copySlider = copy.GetComponent<engine::Slider>();
  Image* copyFill = copy.FindChild("fill")->GetComponent<Image>();
  copySlider->SetValue(0.75f);
  EXPECT_EQ(copySlider->fillImage(), copyFill);
  EXPECT_FLOAT_EQ(copyFill->fillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
}

}  // namespace
