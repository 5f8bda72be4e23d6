/*
 * Plays pointer gestures on a screen with two buttons and checks the clicks, tints and drag states
 * that result, then tests the listener list behind a click by itself. A gesture is a list of steps
 * that Perform turns into calls on the screen, while listeners on the buttons count what got
 * through. Each table case builds a fresh screen, so no held pointer or count carries over. The
 * event tests need no screen: they invoke the event directly and compare the names heard, in
 * order.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ClickEvent.hpp"
#include "engine/ui/Text.hpp"
#include "tests/ui/UiTestSupport.hpp"

namespace {

using engine::Button;
using engine::ClickEvent;
using engine::Vec2;
using ui_test::UiScreen;

// Button a covers 100 to 200 on both axes and button b has the same x range with y from 300 to
// 400. The first two points are therefore both on a, the third is on b, and the last is outside
// both.
constexpr Vec2 kOnA{150, 150}, kOnA2{190, 110}, kOnB{150, 350}, kNowhere{800, 800};

// The listeners capture `this`, so a TwoButtons must stay where it was built and not be copied or
// moved.
struct TwoButtons : UiScreen {
  Button& a = MakeButton("PlayGameNow", {100, 100, 100, 100});
  Button& b = MakeButton("OnClickPause", {100, 300, 100, 100});
  int clicksA = 0, clicksB = 0;

  TwoButtons() {
    a.onClick.AddListener([this] { ++clicksA; });
    b.onClick.AddListener([this] { ++clicksB; });
  }
  // The Image gives the button something to be hit and tinted. The tint test expects targetGraphic
  // to be this image although nothing here assigns it.
  Button& MakeButton(const char* name, engine::Rect area) {
    engine::GameObject& object = Element(name, area);
    object.AddComponent<engine::Image>();
    return object.AddComponent<Button>();
  }
};

enum class Act { Press, Move, Release, Tap, Cancel, PressAndCancel };
struct PointerStep {
  Act act;
  Vec2 at;
};

// The counts are totals for the whole gesture. The hook runs before each Release step, so a case
// without a release never calls it.
struct ClickCase {
  const char* what;
  std::vector<PointerStep> steps;
  std::function<void(TwoButtons&)> beforeRelease;
  int clicksA, clicksB;
};

void Perform(TwoButtons& screen, const PointerStep& step) {
  switch (step.act) {
    case Act::Press: return screen.Press(step.at);
    case Act::Move: return screen.Move(step.at);
    case Act::Release: return screen.Release(step.at);
    case Act::Tap: return screen.Tap(step.at);
    case Act::Cancel: return screen.Cancel();
    // Queuing the press on the input directly leaves it waiting, so the cancel that follows shares
    // its frame.
    case Act::PressAndCancel:  // in one frame
      screen.world.input().QueuePointerDown(step.at);
      return screen.Cancel();
  }
}

TEST(ButtonTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  const auto nothing = [](TwoButtons&) {};
  const ClickCase cases[] = {
      {"press and release", {{Act::Press, kOnA}, {Act::Release, kOnA2}}, nothing, 1, 0},
      {"tap within one frame", {{Act::Tap, kOnB}}, nothing, 0, 1},
      {"release on another button", {{Act::Press, kOnA}, {Act::Release, kOnB}}, nothing, 0, 0},
      {"release elsewhere", {{Act::Press, kOnA}, {Act::Release, kNowhere}}, nothing, 0, 0},
      {"pressed elsewhere", {{Act::Press, kNowhere}, {Act::Release, kOnA}}, nothing, 0, 0},
      {"wandering off and back",
       {{Act::Press, kOnA}, {Act::Move, kOnB}, {Act::Move, kOnA}, {Act::Release, kOnA}},
       nothing,
       1,
       0},
      {"two taps", {{Act::Tap, kOnA}, {Act::Tap, kOnA}}, nothing, 2, 0},
      {"made non-interactable while held",
       {{Act::Press, kOnA}, {Act::Release, kOnA}},
       [](TwoButtons& s) { s.a.interactable = false; },
       0,
       0},
      {"group stops interaction",
       {{Act::Press, kOnA}, {Act::Release, kOnA}},
       [](TwoButtons& s) { s.canvas.gameObject().AddComponent<engine::CanvasGroup>().interactable = false; },
       0,
       0},
      {"covered by a panel before release",
       {{Act::Press, kOnA}, {Act::Release, kOnA}},
       [](TwoButtons& s) {
         // The panel spans the screen and is made after the buttons, so it lies above them and the
         // release lands on it instead of on a.
         s.ImageAt("dialog", {0, 0, 1080, 1920});
       },
       0,
       0},
      {"disabled while held",
       {{Act::Press, kOnA}, {Act::Release, kOnA}},
       [](TwoButtons& s) { s.a.SetEnabled(false); },
       0,
       0},
      {"cancelled while held", {{Act::Press, kOnA}, {Act::Cancel, {}}}, nothing, 0, 0},
      {"dragged and cancelled", {{Act::Press, kOnA}, {Act::Move, kOnA2}, {Act::Cancel, {}}}, nothing, 0, 0},
      {"a release after the cancel clicks nothing",
       {{Act::Press, kOnA}, {Act::Cancel, {}}, {Act::Release, kOnA}},
       nothing,
       0,
       0},
      {"pressed and cancelled in one frame", {{Act::PressAndCancel, kOnA}}, nothing, 0, 0},
      {"a click after a cancel works",
       {{Act::Press, kOnA}, {Act::Cancel, {}}, {Act::Press, kOnA}, {Act::Release, kOnA}},
       nothing,
       1,
       0},
      {"destroyed while held",
       {{Act::Press, kOnA}, {Act::Release, kOnA}},
       [](TwoButtons& s) {
         // The frame lets the destruction take effect before the release arrives, so the release
         // meets a press whose button is gone.
         s.world.Destroy(s.a.gameObject());
         s.Frame();
       },
       0,
       0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    TwoButtons screen;
    // Taken while the button surely exists, because one case destroys it and leaves `screen.a`
    // dangling.
    const engine::ObjectHandle a = screen.a.gameObject().handle();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      // At this point the earlier steps are done and the pointer is still down, which is what the
      // "while held" cases need.
      if (c.steps[i].act == Act::Release) c.beforeRelease(screen);
      Perform(screen, c.steps[i]);
    }
    EXPECT_EQ(screen.clicksA, c.clicksA);
    EXPECT_EQ(screen.clicksB, c.clicksB);
    // Whatever ended the gesture, be it a release, a cancel or destruction, the event system must
    // not keep a pointer to the button.
    EXPECT_EQ(screen.events.pressedButton(), nullptr);
    if (screen.world.Resolve(a) != nullptr) {
      EXPECT_FALSE(screen.a.isPressed()) << "no look left pressed";
    }
    EXPECT_FALSE(screen.events.pointerDragging());
  }
}

// The label fills the button's area and accepts raycasts, so it is the topmost hit. The press must
// climb from it to the button that is its parent.
TEST(ButtonTest, PressesOnAChildGraphicBelongToTheButtonAbove) {
  TwoButtons screen;
  auto& label =
      screen.Element("label", {0, 0, 100, 100}, &screen.a.gameObject()).AddComponent<engine::Text>();
  label.raycastTarget = true;
  label.SetText("Play");
  // Without this check the click could pass because the pointer hit the button's own image.
  EXPECT_EQ(screen.TopNameAt(kOnA), "label");
  screen.Tap(kOnA);
  EXPECT_EQ(screen.clicksA, 1);
}

// The tint follows the pointer during one hold: pressed on the button, normal when the pointer
// leaves, pressed again on return. It is kept apart from the graphic's colour, which stays white
// throughout.
TEST(ButtonTest, TheTargetGraphicIsTintedWhilePressedAndWhileDisabled) {
  TwoButtons screen;
  const engine::Graphic& image = *screen.a.targetGraphic;
  EXPECT_EQ(&image, screen.a.gameObject().GetComponent<engine::Image>());
  screen.Press(kOnA);
  EXPECT_EQ(image.stateTint(), screen.a.pressedColor);
  EXPECT_TRUE(screen.a.isPressed());
  screen.Move(kNowhere);
  EXPECT_EQ(image.stateTint(), screen.a.normalColor) << "the pointer left it";
  screen.Move(kOnA);
  EXPECT_EQ(image.stateTint(), screen.a.pressedColor);
  screen.Release(kOnA);
  EXPECT_EQ(image.stateTint(), screen.a.normalColor);
  EXPECT_EQ(image.color(), engine::Color::White()) << "the colour itself is left to tweens";

  screen.a.interactable = false;
  // Setting the field does not retint by itself here; the test runs a frame before it looks for
  // the disabled tint.
  screen.Frame();
  EXPECT_EQ(image.stateTint(), screen.a.disabledColor);
}

TEST(ButtonTest, HeldPointerBecomesADragPastTheThreshold) {
  TwoButtons screen;
  EXPECT_EQ(screen.events.pixelDragThreshold, 10);
  screen.events.pixelDragThreshold = 30;
  screen.Press(kOnA);
  // This is about 28.3 pixels away, under the threshold of 30, though the two axes add up to 40.
  // So the straight-line distance counts, not the sum.
  screen.Move(kOnA + Vec2{20, 20});
  EXPECT_FALSE(screen.events.pointerDragging());
  // The small y offset lifts the distance just above 30. The point is still inside button a, so
  // the release there must click.
  screen.Move(kOnA + Vec2{30, 0.5f});
  EXPECT_TRUE(screen.events.pointerDragging());
  screen.Release(kOnA + Vec2{30, 0.5f});
  EXPECT_FALSE(screen.events.pointerDragging());
  EXPECT_EQ(screen.clicksA, 1) << "a drag released on the button still clicks";
}

// The template's targetGraphic points at its own Image. In the copy it must point at the copy's
// Image, or pressing the copy would tint the template. Plain settings such as pressedColor carry
// over, and the listener stays with the original alone.
TEST(ButtonTest, CopiesKeepSettingsButNotListeners) {
  UiScreen screen;
  engine::GameObject& pattern = screen.world.CreateTemplate("ShopItem");
  pattern.AddComponent<engine::RectTransform>();
  pattern.AddComponent<engine::Image>();
  auto& original = pattern.AddComponent<Button>();
  original.targetGraphic = pattern.GetComponent<engine::Image>();
  original.pressedColor = engine::Color(1, 0, 0);
  original.onClick.AddListener([] {});

  engine::GameObject& copy = screen.world.Instantiate(pattern, &screen.canvas.gameObject());
  auto* button = copy.GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->targetGraphic, copy.GetComponent<engine::Image>());
  EXPECT_EQ(button->pressedColor, engine::Color(1, 0, 0));
  EXPECT_EQ(button->onClick.listenerCount(), 0u);
  EXPECT_EQ(original.onClick.listenerCount(), 1u);
}

class ClickEventTest : public ::testing::Test {
 protected:
  ClickEvent event;
  std::vector<std::string> heard;
  // Adding at the end of a deque leaves its existing elements in place, so the pointers held by
  // listeners stay valid. A vector could move them while one is running.
  std::deque<std::function<void()>> extras;  // stable while a listener adds another

  // Registers a listener that first records its name and then runs the extra action. The name is
  // kept as a bare pointer, so pass string literals.
  ClickEvent::ListenerId Listen(
      const char* name, std::function<void()> also = [] {}) {
    const std::function<void()>* extra = &extras.emplace_back(std::move(also));
    return event.AddListener([this, name, extra] {
      heard.emplace_back(name);
      (*extra)();
    });
  }
};

TEST_F(ClickEventTest, RemovalsDuringADispatchTakeEffectAfterIt) {
  // Both ids are captured by reference and filled in by the Listen calls below, before Invoke runs
  // the lambda that reads them.
  ClickEvent::ListenerId b = 0;
  ClickEvent::ListenerId a = 0;
  a = Listen("a", [&] {
    event.RemoveListener(a);
    event.RemoveListener(b);
    Listen("d");
  });
  b = Listen("b");
  Listen("c");
  event.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"})) << "nobody skipped, nobody twice, d not yet";
  // Four were added, counting "d", and two were removed. The second removal of `a` returns false
  // because it is already gone.
  EXPECT_EQ(event.listenerCount(), 2u);
  heard.clear();
  event.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"c", "d"}));
  EXPECT_FALSE(event.RemoveListener(a));
}

// The outer dispatch reaches "a", which starts an inner one that hears "a" and "b". The list is
// then cleared, yet the outer dispatch still goes on to its own "b", giving a, a, b, b.
TEST_F(ClickEventTest, ClearingAndNestedDispatchKeepEveryoneInStep) {
  bool nested = false;
  Listen("a", [&] {
    // The inner dispatch calls this listener again, and without the early return it would recurse
    // without end.
    if (nested) return;
    nested = true;
    event.Invoke();  // a listener that clicks again
    event.RemoveAllListeners();
  });
  Listen("b");
  event.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "b", "b"}));
  EXPECT_EQ(event.listenerCount(), 0u);
  heard.clear();
  event.Invoke();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
