/*
 * Holds a value within a range and mirrors it as an image's fill; the setters all end in Apply,
 * which clamps and refreshes the fill.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace engine {

// An empty range reads as 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetMinValue(float min) {
  min_ = min;
  // Keeps min_ <= max_, which std::clamp requires: raising the minimum of 0..1 to 5 gives 5..5 and
  // a value of 5.
  max_ = std::max(max_, min);
  Apply(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  min_ = std::min(min_, max);
  Apply(value_);
}

void Slider::SetValue(float value) { Apply(value); }

void Slider::SetNormalizedValue(float normalized) { Apply(Lerp(min_, max_, Clamp01(normalized))); }

void Slider::SetFillImage(Image* image) {
  fill_ = image;
  Apply(value_);
}

void Slider::RemapReferences(const CloneMap& map) { map.Remap(fill_); }

void Slider::Apply(float value) {
  value_ = std::clamp(value, min_, max_);
  if (fill_ != nullptr) fill_->SetFillAmount(normalizedValue());
}

}  // namespace engine
