#pragma once
// How different two colours look to a person: the CIEDE2000 colour difference between
// two sRGB colours (D65 white), and the differences the game's block colours keep.
// About 1 is the smallest difference an eye notices side by side; 10 and more reads as
// another colour at a glance.

#include <cmath>

#include "engine/core/Math.hpp"

namespace color_distance {

// Two values the board shows side by side most often: a value and the next one up, which
// the player must merge or keep apart.
inline constexpr double kNeighbours = 20.0;
// Two steps apart, as when a merge doubles a block past its neighbour's value.
inline constexpr double kTwoSteps = 15.0;
// 2048, the block a game is played for, against the launcher's values (2 to 64), which
// keep landing next to it late in a game.
inline constexpr double k2048AgainstLauncher = 15.0;
// Any two entries of one theme.
inline constexpr double kAnyTwo = 10.0;

struct Lab {
  double l, a, b;
};

inline Lab LabOf(engine::Color c) {
  auto linear = [](float channel) {
    const double v = channel;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

namespace detail {

inline constexpr double kPi = 3.14159265358979323846;
inline double Radians(double degrees) { return degrees * kPi / 180.0; }
inline double HueDegrees(double b, double a) {
  if (a == 0 && b == 0) return 0;
  const double h = std::atan2(b, a) * 180.0 / kPi;
  return h < 0 ? h + 360 : h;
}
inline double Pow7(double v) { return v * v * v * v * v * v * v; }

}  // namespace detail

// CIEDE2000 (Sharma, Wu and Dalal's formulation), with kL = kC = kH = 1.
inline double DeltaE2000(Lab p, Lab q) {
  using detail::Radians;
  const double cMean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
  const double g = 0.5 * (1 - std::sqrt(detail::Pow7(cMean) / (detail::Pow7(cMean) + detail::Pow7(25))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
  const double h1 = detail::HueDegrees(p.b, a1), h2 = detail::HueDegrees(q.b, a2);

  double dh = 0;
  if (c1 * c2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = q.l - p.l, dC = c2 - c1;
  const double dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));

  const double lMean = (p.l + q.l) / 2, cpMean = (c1 + c2) / 2;
  double hMean = h1 + h2;
  if (c1 * c2 != 0) {
    hMean = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                   0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-((hMean - 275) / 25) * ((hMean - 275) / 25));
  const double rC = 2 * std::sqrt(detail::Pow7(cpMean) / (detail::Pow7(cpMean) + detail::Pow7(25)));
  const double sL = 1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
  const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
  const double rT = -std::sin(Radians(2 * dTheta)) * rC;
  const double l = dL / sL, c = dC / sC, h = dH / sH;
  return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

inline double DeltaE2000(engine::Color first, engine::Color second) {
  return DeltaE2000(LabOf(first), LabOf(second));
}

}  // namespace color_distance
