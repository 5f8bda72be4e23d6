#include "services/ZoomButtonCtrl.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "services/AudioCtrl.hpp"
#include "services/PulseSwitch.hpp"

void ZoomButtonCtrl::Awake() {
  // The listener lives on a button of this same object, so it never outlives us.
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { OnPointerClick(); });
  }
}

void ZoomButtonCtrl::OnPointerClick() {
  if (isAnimating || !enableClick || !isActiveAndEnabled()) return;
  StartCoroutine(Press());
}

engine::Routine ZoomButtonCtrl::Press() {
  SwitchOffPulse();
  PlayPressSound();
  isAnimating = true;
  startScale_ = gameObject().localScale();
  const engine::Vec3 peak = startScale_ + DeltaScale;
  co_await ScaleBetween(startScale_, peak, ZoomInDuration);
  co_await ScaleBetween(peak, startScale_, ZoomOutDuration);
  onClick.Invoke();
  isAnimating = false;
}

// One step per frame, the first in the frame it is asked for; it ends on the frame after
// its last step, so the peak and the end are each shown for a frame.
engine::Routine ZoomButtonCtrl::ScaleBetween(engine::Vec3 from, engine::Vec3 to, float duration) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::unscaledDeltaTime();
    gameObject().SetLocalScale(engine::Lerp(from, to, std::min(1.0f, elapsed / duration)));
    co_await engine::NextFrame();
  }
}

void ZoomButtonCtrl::SwitchOffPulse() {
  if (auto* pulse = gameObject().GetComponent<PulseSwitch>()) pulse->SetEnableAnimate(false);
}

void ZoomButtonCtrl::PlayPressSound() {
  AudioCtrl* audio = AudioCtrl::Instance();
  if (audio != nullptr) audio->PlayEffect(audio->button, -1);
}

// The routine ends with the object; what it leaves behind is put right here.
void ZoomButtonCtrl::OnDisable() {
  if (!isAnimating) return;
  gameObject().SetLocalScale(startScale_);
  isAnimating = false;
}
