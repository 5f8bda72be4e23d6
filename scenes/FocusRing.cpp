#include "scenes/FocusRing.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/UiPalette.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;

// Over the dialogs, their dim and the milestone banner.
constexpr int kRingCanvasOrder = 100;
// Canvas units around the button's rectangle, and the two bands of the ring: a dark one
// that reads on a light theme's box, a gold one inside it that reads on a dark theme's.
constexpr float kMargin = 16;
constexpr float kOuterWidth = 16;
constexpr float kInnerInset = 3;
constexpr float kInnerWidth = 9;
constexpr engine::Color kRingDark{0.05f, 0.05f, 0.08f, 1};

enum class Side { Left, Right, Bottom, Top };

// One side of a band, `inset` in from the ring's edge, stretched along that edge.
void Band(engine::World& world, GameObject& ring, Side side, float inset, float width, engine::Color color) {
  GameObject& band = ui_kit::Fill(world, "band", ring);
  auto& rect = *band.GetComponent<engine::RectTransform>();
  switch (side) {
    case Side::Left:
      rect.SetAnchors({0, 0}, {0, 1});
      rect.SetPivot({0, 0.5f});
      rect.SetAnchoredPosition({inset, 0});
      rect.SetSizeDelta({width, -2 * inset});
      break;
    case Side::Right:
      rect.SetAnchors({1, 0}, {1, 1});
      rect.SetPivot({1, 0.5f});
      rect.SetAnchoredPosition({-inset, 0});
      rect.SetSizeDelta({width, -2 * inset});
      break;
    case Side::Bottom:
      rect.SetAnchors({0, 0}, {1, 0});
      rect.SetPivot({0.5f, 0});
      rect.SetAnchoredPosition({0, inset});
      rect.SetSizeDelta({-2 * inset, width});
      break;
    case Side::Top:
      rect.SetAnchors({0, 1}, {1, 1});
      rect.SetPivot({0.5f, 1});
      rect.SetAnchoredPosition({0, -inset});
      rect.SetSizeDelta({-2 * inset, width});
      break;
  }
  ui_kit::AddImage(band, nullptr, color);  // no hit target: presses go through it
}

}  // namespace

void BuildFocusRing(engine::World& world) {
  engine::FocusNavigator* navigator = engine::FocusNavigator::current();
  if (navigator == nullptr) return;
  GameObject& canvas = world.CreateObject("focusCanvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kRingCanvasOrder;
  GameObject& ring = ui_kit::Fill(world, "focusRing", canvas);
  for (const Side side : {Side::Left, Side::Right, Side::Bottom, Side::Top}) {
    Band(world, ring, side, 0, kOuterWidth, kRingDark);
    Band(world, ring, side, kInnerInset, kInnerWidth, ui_palette::kGold);
  }
  navigator->SetRing(&ring, kMargin);
}
