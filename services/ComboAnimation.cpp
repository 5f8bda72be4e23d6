#include "services/ComboAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Shortcuts.hpp"

void ComboAnimation::Start() {
  // Both tweens are linked to this object, so their callbacks never run without us.
  engine::DOScale(gameObject(), scaleAmount, duration)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(true)
      .OnComplete([this] { world().Destroy(gameObject()); });
  engine::SpriteRenderer* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (sprite != nullptr && fadeAmount < 1) {
    engine::DOFade(*sprite, sprite->color().a * fadeAmount, duration)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true);
  }
}
