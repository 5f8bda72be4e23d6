/*
 * Checks how anchors, pivot, offset and size turn into rectangles, first for single elements under
 * the canvas and then for nested ones. Expected values are in canvas units, with y growing
 * upwards, and were worked out from a 1080 × 1920 canvas. Rectangles are read straight after the
 * setters, with no frame run in between, so the tests also rely on layout being up to date on
 * every read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "tests/ui/UiTestSupport.hpp"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using ui_test::ExpectRectNear;
using ui_test::UiScreen;

// Size is the anchor span times the parent's size, plus `sizeDelta`. The pivot lands at its own
// fraction of the anchor span, moved by `anchoredPosition`.
struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect canvasRect;  // inside the 1080 × 1920 canvas
};

// For "stretched with margins" the size is 1080 - 40 = 1040 by 1920 - 100 = 1820, centred on (540,
// 960), which puts the corner at (20, 50). "pivot apart from anchor" reaches x = -50: rects are
// not clamped to the parent.
const LayoutCase kLayoutCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
    {"centred and moved",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {-40, 60},
     {200, 100},
     {400, 970, 200, 100}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top-right inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {970, 1810, 100, 100}},
    {"pivot apart from anchor", {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {-50, 1870, 100, 100}},
    {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 1040, 1820}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}, {0, 1770, 1080, 150}},
    {"bottom strip moved", {0, 0}, {1, 0}, {0, 0}, {5, 5}, {-10, 80}, {5, 5, 1070, 80}},
};

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.what);
    UiScreen screen;
    auto& rt =
        screen.world.CreateObject("element", &screen.canvas.gameObject()).AddComponent<RectTransform>();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);
    ExpectRectNear(rt.canvasRect(), c.canvasRect);
    // The local rect has its origin at the pivot, so the 200 × 100 "centred" case gives (-100,
    // -50, 200, 100).
    const Rect local = rt.rect();
    ExpectRectNear(local, {-c.pivot.x * c.canvasRect.width, -c.pivot.y * c.canvasRect.height,
                           c.canvasRect.width, c.canvasRect.height});
    EXPECT_EQ(rt.canvas(), &screen.canvas);
  }
}

// The child gets its RectTransform before the panel does, since members are initialised ahead of
// the constructor body.
class NestedLayoutTest : public ::testing::Test {
 protected:
  UiScreen screen;
  engine::GameObject& panel = screen.world.CreateObject("panel", &screen.canvas.gameObject());
  engine::GameObject& child = screen.world.CreateObject("child", &panel);
  RectTransform& childRect = child.AddComponent<RectTransform>();

  NestedLayoutTest() {
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetSizeDelta({400, 400});  // centred on the canvas: (340, 760) to (740, 1160)
    // The right half and lower half of the panel. With no size delta the child fills that span
    // exactly: (540, 760), 200 × 200.
    childRect.SetAnchors({0.5f, 0}, {1, 0.5f});
    childRect.SetSizeDelta({0, 0});
  }
};

TEST_F(NestedLayoutTest, ChildrenAreLaidOutInTheirParentsRect) {
  ExpectRectNear(childRect.canvasRect(), {540, 760, 200, 200});
  panel.GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
  ExpectRectNear(childRect.canvasRect(), {640, 760, 200, 200});
}

TEST_F(NestedLayoutTest, ScaleAndRotationApplyAboutThePivot) {
  panel.SetLocalScale({2, 2, 1});
  // The panel's pivot is at (540, 960). The child's corner lies 200 below it, so doubling puts it
  // 400 below, at y = 560.
  ExpectRectNear(childRect.canvasRect(), {540, 560, 400, 400});
  panel.SetLocalScale({1, 1, 1});
  panel.SetLocalRotationZ(90);
  // This rect alone can't tell which corner went where, hence the corner check that follows.
  ExpectRectNear(childRect.canvasRect(), {540, 960, 200, 200});
  // The child's own bottom-left corner has turned to the right of the panel's centre.
  ui_test::ExpectNear(childRect.canvasCorners()[0], {740, 960});
}

// `group` never gets a RectTransform, so the stretched child shows which rect is passed down
// through it: the canvas's first, then the panel's.
TEST_F(NestedLayoutTest, ObjectsWithoutARectTakeTheirParentsRect) {
  engine::GameObject& group = screen.world.CreateObject("group", &screen.canvas.gameObject());
  child.SetParent(&group, false);
  childRect.SetAnchors({0, 0}, {1, 1});
  ExpectRectNear(childRect.canvasRect(), {0, 0, 1080, 1920});
  group.SetParent(&panel, false);
  ExpectRectNear(childRect.canvasRect(), {340, 760, 400, 400});
}

TEST(RectTransformScreenTest, ScreenRectsScaleWithTheCanvas) {
  UiScreen screen(540, 960);
  auto& rt = screen.world.CreateObject("element", &screen.canvas.gameObject()).AddComponent<RectTransform>();
  rt.SetSizeDelta({200, 100});
  ExpectRectNear(rt.canvasRect(), {440, 910, 200, 100});
  // Half of each canvas value, as 540 pixels show 1080 units.
  ExpectRectNear(rt.screenRect(), {220, 455, 100, 50});

  // With no parent and no canvas, the rect is centred on the origin.
  auto& loose = screen.world.CreateObject("loose").AddComponent<RectTransform>();
  loose.SetSizeDelta({30, 20});
  EXPECT_EQ(loose.canvas(), nullptr);
  ExpectRectNear(loose.canvasRect(), {-15, -10, 30, 20});
}

}  // namespace
