#include "services/ImageAnimation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Image.hpp"

void ImageAnimation::Start() {
  // Both tweens are linked to this object, so they end with it.
  engine::DOScale(gameObject(), scaleAmount, duration)
      .SetEase(engine::Ease::OutQuad)
      .SetLoops(engine::kEndless, engine::LoopType::Yoyo)
      .SetUpdate(true);
  if (engine::Image* image = gameObject().GetComponent<engine::Image>()) {
    engine::DOFade(*image, fadeAmount, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(engine::kEndless, engine::LoopType::Yoyo)
        .SetUpdate(true);
  }
}
