/*
 * PlaceText splits the anchor into a column and a row, takes the rectangle's axes from its
 * corners, and steps from the bottom-left corner along those axes to where the text starts. The
 * axes are cut to unit length, so distances come from the item's size and the text's size, which
 * must be in the same pixels.
 */
#include "engine/sdl/TextPlacement.hpp"

#include <cmath>

namespace engine {

namespace {

// The order matters: PlaceText casts the band to the 0, 1 or 2 that Offset expects, with Low at 0
// because y goes up. LineAlign is cast in the same way.
enum class Band { Low, Middle, High };

Band VerticalBandOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return Band::High;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return Band::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return Band::Low;
  }
  return Band::High;
}

// Where along a side of `room` pixels a run of `length` pixels starts.
float Offset(float room, float length, int third) {
  // With room 200 and length 50 the starts are 0, 75 and 150. A text longer than its room is not
  // cut: room 100 and length 140 start at -20 in the middle, 20 over on both sides.
  return third == 0 ? 0.0f : (third == 1 ? (room - length) * 0.5f : room - length);
}

Vec2 UnitAlong(Vec2 edge, Vec2 fallback) {
  const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
  // An edge of almost no length has no direction, and dividing by it would blow up.
  return length > 1e-6f ? edge * (1.0f / length) : fallback;
}

}  // namespace

LineAlign LineAlignOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return LineAlign::Left;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return LineAlign::Centre;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return LineAlign::Right;
  }
  return LineAlign::Left;
}

std::array<Vec2, 4> PlaceText(const UiDrawItem& item, Vec2 textSize) {
  const Vec2 origin = item.corners[0];
  const Vec2 across = UnitAlong(item.corners[1] - item.corners[0], {1, 0});
  // A rectangle without height still gets an upright axis: across turned a quarter to the left, so
  // (1, 0) gives (0, 1).
  const Vec2 up = UnitAlong(item.corners[3] - item.corners[0], {-across.y, across.x});
  const int column = static_cast<int>(LineAlignOf(item.alignment));
  const int row = static_cast<int>(VerticalBandOf(item.alignment));
  const float x = Offset(item.size.x, textSize.x, column);
  const float y = Offset(item.size.y, textSize.y, row);
  const Vec2 bottomLeft = origin + across * x + up * y;
  return {bottomLeft, bottomLeft + across * textSize.x, bottomLeft + across * textSize.x + up * textSize.y,
          bottomLeft + up * textSize.y};
}

}  // namespace engine
