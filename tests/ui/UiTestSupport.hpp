/*
 * Sets up a small UI world for tests and compares its geometry within a tolerance. Elements are
 * created under the canvas or a given parent, then probed by name or driven through the input
 * queue. Each pointer helper queues its events and then runs one frame, so their effects can be
 * checked as soon as it returns.
 */
#pragma once
// A portrait screen with one canvas and an event system, plus helpers to place
// elements by their rectangle in canvas units and to drive the pointer frame by frame.

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Rect.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace ui_test {

inline void ExpectRectNear(engine::Rect actual, engine::Rect expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Anchored and pivoted at the parent's bottom-left, so `area` is the rect in the parent.
inline engine::RectTransform& PlaceAt(engine::GameObject& object, engine::Rect area) {
  auto& rt = object.AddComponent<engine::RectTransform>();
  // Both anchors on one point leave no span to stretch over, so the size delta is the full size.
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition(area.min());
  rt.SetSizeDelta(area.size());
  return rt;
}

// `world` must stay the first member: the event system and the canvas are built from it, and it
// has to outlive them. `canvas` only refers to a component on an object created in that world.
struct UiScreen {
  engine::World world;
  engine::EventSystem events{world};
  engine::Canvas& canvas;

  explicit UiScreen(int width = 1080, int height = 1920) : canvas(MakeCanvas(world, width, height)) {}

  static engine::Canvas& MakeCanvas(engine::World& world, int width, int height) {
    // Sets the screen size before the canvas is created, so the canvas never sees another one.
    world.screen() = engine::ScreenInfo{width, height, 0};
    return world.CreateObject("Canvas").AddComponent<engine::Canvas>();
  }

  // `area` is relative to `parent`, or to the canvas when that is null. A child at {0, 0, 30, 30}
  // therefore sits in its parent's bottom-left corner.
  engine::GameObject& Element(const char* name, engine::Rect area, engine::GameObject* parent = nullptr) {
    engine::GameObject& object = world.CreateObject(name, parent != nullptr ? parent : &canvas.gameObject());
    PlaceAt(object, area);
    return object;
  }
  engine::Image& ImageAt(const char* name, engine::Rect area, engine::GameObject* parent = nullptr) {
    return Element(name, area, parent).AddComponent<engine::Image>();
  }
  // Takes screen pixels, not canvas units; the two agree only at the default 1080 × 1920.
  std::string TopNameAt(engine::Vec2 point) const {
    const engine::Graphic* top = events.TopGraphicAt(point);
    return top != nullptr ? top->gameObject().name() : "";
  }

  void Frame() { world.RunFrame(1.0f / 60); }
  void Press(engine::Vec2 p) {
    world.input().QueuePointerDown(p);
    Frame();
  }
  void Move(engine::Vec2 p) {
    world.input().QueuePointerMove(p);
    Frame();
  }
  void Release(engine::Vec2 p) {
    world.input().QueuePointerUp(p);
    Frame();
  }
  void Cancel() {
    world.input().QueuePointerCancel();
    Frame();
  }
  // Press and release arrive in the same frame, whereas Press followed by Release takes two.
  void Tap(engine::Vec2 p) {
    world.input().QueuePointerDown(p);
    world.input().QueuePointerUp(p);
    Frame();
  }
};

}  // namespace ui_test
