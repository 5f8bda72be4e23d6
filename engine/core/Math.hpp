/*
 * Does component-wise float arithmetic that takes operands by value and returns new results, so
 * there is no shared state and no required call order. The vector and colour Lerp overloads reduce
 * to the scalar one, and Distance reduces to Length. Length, Distance and Rotate rely on square
 * root or trigonometric library calls and are therefore not constexpr.
 */
#pragma once
// Small value types shared by every layer: 2D/3D vectors and colours.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Compares floats exactly, so two results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Colour channels in 0..1, straight (not premultiplied) alpha.
struct Color {
  // A default colour is opaque white, whereas default vectors are zero.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // An opaque colour written as 0xRRGGBB.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    // 0xFF8000 splits into 255, 128 and 0, giving 1.0, about 0.502 and 0. The masks discard bits
    // above the low 24.
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, 1.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA"; returns false (and leaves `out` alone) for anything else.
  static bool FromHtml(const char* text, Color& out);
};

// t is not clamped, so values outside 0..1 extrapolate: Lerp(10, 20, 1.5) gives 25. Pass t through
// Clamp01 first where overshoot is unwanted.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// NaN fails both comparisons and is returned unchanged.
constexpr float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Rotates (x, y) by `degrees` counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
  const float rad = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  // (1, 0) turned by 90 degrees gives (0, 1) up to rounding, because the cosine is not exactly
  // zero in floats.
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
