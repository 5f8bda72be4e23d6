#pragma once
// A value between minValue and maxValue, shown by an optional fill Image whose
// fillAmount follows normalizedValue (give that image a fill method, horizontal for a
// bar). The value is clamped into the range whenever the value or the range changes;
// a range set upside down is repaired by moving the other end (setting min above max
// raises max to it, and the other way round). An empty range has normalizedValue 0.

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"

namespace engine {

class CloneMap;

class Slider : public Cloneable<Slider> {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  float normalizedValue() const;

  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetValue(float value);
  void SetNormalizedValue(float normalized);

  Image* fillImage() const { return fill_; }
  void SetFillImage(Image* image);

  void RemapReferences(const CloneMap& map) override;

 private:
  void Apply(float value);

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  Image* fill_ = nullptr;
};

}  // namespace engine
