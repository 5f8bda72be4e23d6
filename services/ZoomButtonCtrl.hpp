#pragma once
// A button that swells and settles when pressed and only then runs its action, about
// 0.3 s after the touch. It hears presses through the engine Button on its own object.
//
// The animation runs on unscaled time, so it works while the game is paused. Presses
// during the animation, or while clicks are switched off, are lost. If the object is
// hidden mid-press the action never runs; the button is back at its start scale and
// takes presses again the next time it shows.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/ClickEvent.hpp"

class ZoomButtonCtrl : public engine::Cloneable<ZoomButtonCtrl> {
 public:
  static constexpr float ZoomInDuration = 0.15f;
  static constexpr float ZoomOutDuration = 0.15f;

  // Fired after the press animation. Code may replace its listeners (the theme shop
  // gives each slot its own); copies start without any.
  engine::ClickEvent onClick;
  // Added to the start scale at the peak of the press.
  engine::Vec3 DeltaScale{0.3f, 0.3f, 0.3f};
  bool isAnimating = false;
  bool enableClick = true;

  void SetEnableClick(bool value) { enableClick = value; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnPointerClick();
  engine::Routine Press();
  engine::Routine ScaleBetween(engine::Vec3 from, engine::Vec3 to, float duration);
  void SwitchOffPulse();
  void PlayPressSound();

  engine::Vec3 startScale_;  // where a press cut short returns to
};
