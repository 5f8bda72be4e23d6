#include "services/Scaler.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "services/MathUtil.hpp"

void Scaler::Start() {
  gameObject().SetLocalScale(fromScale);
  elapsed_ = 0;
  enableAnimate = true;
}

void Scaler::Update() {
  if (!enableAnimate) return;
  elapsed_ += engine::Time::deltaTime();
  const float k = duration > 0 ? engine::Clamp01(elapsed_ / duration) : 1.0f;
  // The end scale itself at the turn, not a sum that may miss it by a rounding.
  gameObject().SetLocalScale(k >= 1 ? toScale : engine::Lerp(fromScale, toScale, k));
  if (elapsed_ > duration) {
    elapsed_ = 0;
    MathUtil::Swap(fromScale, toScale);
  }
}
