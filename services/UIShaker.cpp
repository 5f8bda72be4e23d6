#include "services/UIShaker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

void UIShaker::OnEnable() { StartCoroutine(Shake()); }

engine::Routine UIShaker::Shake() {
  if (preDelay > 0) co_await engine::WaitForSeconds(preDelay);
  for (;;) {
    while (!enableAnimate) co_await engine::NextFrame();
    co_await Turn(0, -alpha, duration);
    co_await engine::WaitForSeconds(delayTime);
    co_await Turn(-alpha, alpha, 2 * duration);
    co_await engine::WaitForSeconds(delayTime);
    co_await Turn(alpha, 0, duration);
  }
}

// One linear step per frame while the time before the step is short of `length`; the
// last step lands on `to` itself.
engine::Routine UIShaker::Turn(float from, float to, float length) {
  float elapsed = 0;
  while (elapsed < length) {
    elapsed += engine::Time::deltaTime();
    const float k = engine::Clamp01(elapsed / length);
    gameObject().SetLocalRotationZ(k >= 1 ? to : engine::Lerp(from, to, k));
    co_await engine::NextFrame();
  }
}
