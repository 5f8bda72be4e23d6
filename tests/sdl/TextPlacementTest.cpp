/*
 * Checks where PlaceText puts a text's four corners inside a UI item's rectangle, and which line
 * alignment LineAlignOf gives for an anchor. ItemOver builds the item, with corners in the order
 * bottom-left, bottom-right, top-right, top-left and y pointing up, and the placed text comes back
 * in the same order for ExpectNear to compare. One test runs the nine anchors over an upright
 * rectangle; the other turns the rectangle to show that the text follows its axes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/TextPlacement.hpp"

namespace {

using engine::TextAnchor;
using engine::Vec2;

engine::UiDrawItem ItemOver(std::array<Vec2, 4> corners, Vec2 size, TextAnchor alignment) {
  engine::UiDrawItem item;
  item.kind = engine::UiDrawKind::Text;
  item.corners = corners;
  item.size = size;
  item.alignment = alignment;
  return item;
}

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(TextPlacementTest, TheAlignmentPicksTheCornerOrMiddleOfTheRectangle) {
  struct Case {
    TextAnchor alignment;
    Vec2 bottomLeft;  // of a 20 x 10 text in a 100 x 50 rectangle at (10, 10)
    engine::LineAlign lines;
  };
  // The spare room is 100 - 20 = 80 across and 50 - 10 = 40 up; a middle anchor takes half of it,
  // so MiddleCenter starts at (10 + 40, 10 + 20) = (50, 30).
  const Case cases[] = {
      {TextAnchor::UpperLeft, {10, 50}, engine::LineAlign::Left},
      {TextAnchor::UpperCenter, {50, 50}, engine::LineAlign::Centre},
      {TextAnchor::UpperRight, {90, 50}, engine::LineAlign::Right},
      {TextAnchor::MiddleLeft, {10, 30}, engine::LineAlign::Left},
      {TextAnchor::MiddleCenter, {50, 30}, engine::LineAlign::Centre},
      {TextAnchor::MiddleRight, {90, 30}, engine::LineAlign::Right},
      {TextAnchor::LowerLeft, {10, 10}, engine::LineAlign::Left},
      {TextAnchor::LowerCenter, {50, 10}, engine::LineAlign::Centre},
      {TextAnchor::LowerRight, {90, 10}, engine::LineAlign::Right},
  };
  for (const Case& c : cases) {
    const auto item = ItemOver({{{10, 10}, {110, 10}, {110, 60}, {10, 60}}}, {100, 50}, c.alignment);
    const std::array<Vec2, 4> text = engine::PlaceText(item, {20, 10});
    const std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment));
    ExpectNear(text[0], c.bottomLeft, what.c_str());
    ExpectNear(text[2], c.bottomLeft + Vec2{20, 10}, what.c_str());
    EXPECT_EQ(engine::LineAlignOf(c.alignment), c.lines) << what;
  }
}

TEST(TextPlacementTest, ATurnedRectangleTurnsItsText) {
  // A 100 x 50 rectangle a quarter turn counter-clockwise: its own x axis points up.
  const auto item = ItemOver({{{100, 0}, {100, 100}, {50, 100}, {50, 0}}}, {100, 50}, TextAnchor::LowerLeft);
  // The rectangle's own up axis runs from corner 0 to corner 3, towards smaller x, so the text's
  // height of 10 takes its top-left from x 100 to 90.
  const std::array<Vec2, 4> text = engine::PlaceText(item, {20, 10});
  ExpectNear(text[0], {100, 0}, "bottom-left");
  ExpectNear(text[1], {100, 20}, "bottom-right runs up the screen");
  ExpectNear(text[3], {90, 0}, "top-left runs left");
}

}  // namespace
