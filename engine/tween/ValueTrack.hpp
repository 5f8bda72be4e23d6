#pragma once
// The value side of a tween: what it animates and how a fraction of the way maps to a
// value. Values of every supported type travel as four doubles, so one tween type
// serves them all and no tween allocates. The getter and setter are the game's own
// callables, held without allocation.
//
// Supported types: float, int, Vec2, Vec3, Color (channel by channel), and shakes of
// a Vec3. An int is computed as a real number and rounded toward the end value
// (up when counting up, down when counting down), so it moves off its start at once
// and lands exactly on the end value.

#include <cstdint>
#include <type_traits>

#include "engine/core/InplaceFunction.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Shake.hpp"

namespace engine {

struct TweenValue {
  double v[4] = {0, 0, 0, 0};
};

enum class ValueKind : std::uint8_t { None, Float, Int, Vec2, Vec3, Color, Shake };

template <class T>
struct ValueTraits {
  static_assert(sizeof(T) == 0, "tweens animate float, int, Vec2, Vec3 or Color");
};

template <>
struct ValueTraits<float> {
  static constexpr ValueKind kKind = ValueKind::Float;
  static TweenValue ToValue(float x) { return {{x, 0, 0, 0}}; }
  static float FromValue(const TweenValue& value) { return static_cast<float>(value.v[0]); }
};

template <>
struct ValueTraits<int> {
  static constexpr ValueKind kKind = ValueKind::Int;
  static TweenValue ToValue(int x) { return {{static_cast<double>(x), 0, 0, 0}}; }
  static int FromValue(const TweenValue& value);
};

template <>
struct ValueTraits<Vec2> {
  static constexpr ValueKind kKind = ValueKind::Vec2;
  static TweenValue ToValue(Vec2 x) { return {{x.x, x.y, 0, 0}}; }
  static Vec2 FromValue(const TweenValue& value) {
    return {static_cast<float>(value.v[0]), static_cast<float>(value.v[1])};
  }
};

template <>
struct ValueTraits<Vec3> {
  static constexpr ValueKind kKind = ValueKind::Vec3;
  static TweenValue ToValue(Vec3 x) { return {{x.x, x.y, x.z, 0}}; }
  static Vec3 FromValue(const TweenValue& value) {
    return {static_cast<float>(value.v[0]), static_cast<float>(value.v[1]), static_cast<float>(value.v[2])};
  }
};

template <>
struct ValueTraits<Color> {
  static constexpr ValueKind kKind = ValueKind::Color;
  static TweenValue ToValue(Color x) { return {{x.r, x.g, x.b, x.a}}; }
  static Color FromValue(const TweenValue& value) {
    return {static_cast<float>(value.v[0]), static_cast<float>(value.v[1]), static_cast<float>(value.v[2]),
            static_cast<float>(value.v[3])};
  }
};

// Room for a getter or setter that captures a few references.
inline constexpr std::size_t kAccessorCapacity = 48;

class ValueTrack {
 public:
  template <class T, class Getter, class Setter>
  void Bind(Getter getter, Setter setter, T endValue) {
    using Traits = ValueTraits<T>;
    kind_ = Traits::kKind;
    end_ = Traits::ToValue(endValue);
    read_ = [getter]() mutable { return Traits::ToValue(static_cast<T>(getter())); };
    write_ = [setter](const TweenValue& value) mutable { setter(Traits::FromValue(value)); };
  }
  // Shakes a Vec3 around the value it has when the tween starts.
  template <class Getter, class Setter>
  void BindShake(Getter getter, Setter setter, const ShakeShape& shape) {
    Bind<Vec3>(getter, setter, Vec3{});
    kind_ = ValueKind::Shake;
    shake_ = shape;
  }

  // Records the start value from the getter.
  void CaptureStart() {
    if (read_) start_ = read_();
  }
  // Sets the value `eased` of the way from start to end (0 and 1 give them exactly).
  void Apply(float eased) const {
    if (write_) write_(ValueAt(eased));
  }
  TweenValue ValueAt(float eased) const;

 private:
  TweenValue Shaken(float progress) const;

  ValueKind kind_ = ValueKind::None;
  TweenValue start_;
  TweenValue end_;
  ShakeShape shake_;
  InplaceFunction<TweenValue(), kAccessorCapacity> read_;
  InplaceFunction<void(const TweenValue&), kAccessorCapacity> write_;
};

}  // namespace engine
