#pragma once
// Fits the main camera to the screen's shape when created. Screens taller than 16:9
// keep the board's full width of 14.4 units in view (and show more height); 16:9 and
// wider screens show 25.6 units of height; the camera's centre stays where it is, so a
// taller screen shows as much more above the board as below the launcher. A window can
// change its shape while the screen is up (a phone turned, a desktop window dragged):
// the fit follows it the next frame, so the five columns are never stretched or cut.

#include "engine/core/Component.hpp"

namespace engine {
class Camera;
}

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
  // The main camera is looked up again when the screen changes: it is the one to fit
  // then, and no camera is held between frames.
  void Update() override;

 private:
  void FitTo(engine::Camera* camera);

  int fittedWidth_ = 0;  // the screen the camera was last fitted to
  int fittedHeight_ = 0;
};
