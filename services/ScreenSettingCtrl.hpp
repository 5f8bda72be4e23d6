#pragma once
// Fits the main camera to the screen's shape when created. Screens taller than 16:9
// keep the board's full width of 14.4 units in view (and show more height); 16:9 and
// wider screens show 25.6 units of height.

#include "engine/core/Component.hpp"

class ScreenSettingCtrl : public engine::Cloneable<ScreenSettingCtrl> {
 public:
  static constexpr float TallestFixedHeight = 1.7777778f;  // height / width of 16:9
  static constexpr float VisibleWidth = 14.4f;             // world units, on taller screens
  static constexpr float FixedOrthographicSize = 12.8f;    // half of 25.6 units

  // The orthographic size for a screen of this many pixels; a screen with no area yet
  // gets the 16:9 size.
  static float OrthographicSizeFor(int width, int height);

 protected:
  // On the camera's own object too: its camera is not the main one until it is enabled,
  // which comes after every component of the object has woken.
  void Awake() override;
};
