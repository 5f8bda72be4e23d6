#include "services/ComboAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"

void ComboAnimation::Start() {
  // The scale tween is linked to this object, so its callback never runs without us.
  engine::DOScale(gameObject(), scaleAmount, duration)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(true)
      .OnComplete([this] { world().Destroy(gameObject()); });
}
