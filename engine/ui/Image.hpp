#pragma once
// A picture filling its rect: the sprite stretched over it (no sprite: a plain rect of
// the colour). With a fill method only fillAmount (0..1) of it shows; see
// render/ImageFill.hpp for the shapes. An image filled to 0 draws nothing.

#include "engine/render/ImageFill.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
 public:
  const Sprite* sprite = nullptr;
  FillMethod fillMethod = FillMethod::None;
  bool fillReversed = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  void AppendDrawItem(const UiNodeState& state, const Affine2& canvasToScreen, DrawList& list) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
