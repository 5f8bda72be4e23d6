// Drawing the UI, hit-testing it and clicking run every frame and must not allocate once
// their buffers have grown. Counts the allocations made through operator new.

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/ui/UiTestSupport.hpp"

namespace {

// Warms up with one tap and one draw list, then repeats the same work for 60 frames and expects no
// allocation in any of them.
TEST(UiAllocationTest, DrawingHitTestingAndClickingDoNotAllocateAfterWarmUp) {
  ui_test::UiScreen screen;
  engine::GameObject& panel = screen.Element("boostersPanel", {0, 0, 1080, 400});
  panel.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
  for (int i = 0; i < 30; ++i) {
    engine::GameObject& cell = screen.Element("cell", {static_cast<float>(i * 30), 0, 30, 30}, &panel);
    cell.AddComponent<engine::Image>();
    auto& label = screen.Element("label", {0, 0, 30, 30}, &cell).AddComponent<engine::Text>();
    // Too long to be stored inside the string object, so copying it each frame would show up in
    // the count.
    label.SetText("a label longer than any small-string buffer");
  }
  engine::GameObject& buttonObject = screen.Element("PlayGameNow", {100, 1000, 200, 100});
  buttonObject.AddComponent<engine::Image>();
  int clicks = 0;
  buttonObject.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });

  engine::DrawList list;
  // Grows the buffers before counting starts, and makes the first of the 61 clicks.
  screen.Tap({150, 1050});
  engine::BuildDrawList(screen.world, list);

  long allocations = 0;
  bool overUi = false;
  for (int frame = 0; frame < 60; ++frame) {
    // Queued before the counter exists, so only the frame's own work is measured.
    screen.world.input().QueuePointerDown({150, 1050});
    screen.world.input().QueuePointerUp({150, 1050});
    {
      const testing_support::AllocationCounter counter;
      screen.Frame();
      engine::BuildDrawList(screen.world, list);
      // Kept in a variable so that the test macros stay outside the counted scope.
      overUi = screen.events.IsPointerOverUI();
      allocations += counter.Count();
    }
  }
  EXPECT_EQ(allocations, 0);
  // One warm-up tap plus 60 frames.
  EXPECT_EQ(clicks, 61);
  EXPECT_TRUE(overUi);
  // 30 cell images, 30 labels and the button's image; the panel has no graphic of its own.
  EXPECT_EQ(list.uiItems().size(), 61u);
}

}  // namespace
