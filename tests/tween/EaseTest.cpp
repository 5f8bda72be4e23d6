// Every curve against its closed form, written out here independently of the library.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.hpp"

using engine::Ease;
using engine::Evaluate;

namespace {

// Each curve gets an independent formula in double precision, and two tests walk the same table:
// one compares the library with the formula at quarter points, the other checks the ends and
// inputs outside 0 to 1. A curve added to the table is therefore covered by both tests at once.
constexpr double kPi = 3.14159265358979323846;
constexpr double kC1 = 1.70158;
constexpr double kC2 = kC1 * 1.525;
constexpr double kC3 = kC1 + 1;

struct EaseCase {
  Ease ease;
  const char* name;
  double (*formula)(double t);
};

const std::vector<EaseCase>& Cases() {
  static const std::vector<EaseCase> cases = {
      {Ease::Linear, "Linear", [](double t) { return t; }},
      {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
      {Ease::OutQuad, "OutQuad", [](double t) { return 1 - (1 - t) * (1 - t); }},
      {Ease::InOutQuad, "InOutQuad",
       [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
      {Ease::InSine, "InSine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
      {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * kPi / 2); }},
      {Ease::InOutSine, "InOutSine", [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
      {Ease::InBack, "InBack", [](double t) { return kC3 * t * t * t - kC1 * t * t; }},
      {Ease::OutBack, "OutBack",
       [](double t) { return 1 + kC3 * std::pow(t - 1, 3) + kC1 * std::pow(t - 1, 2); }},
      {Ease::InOutBack, "InOutBack",
       [](double t) {
         // The back curves leave the range 0 to 1 on purpose: at t=0.25 this half gives 0.25 *
         // (1.797 - 2.595) / 2, about -0.0997.
         return t < 0.5 ? std::pow(2 * t, 2) * ((kC2 + 1) * 2 * t - kC2) / 2
                        : (std::pow(2 * t - 2, 2) * ((kC2 + 1) * (t * 2 - 2) + kC2) + 2) / 2;
       }},
      {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
      {Ease::OutCubic, "OutCubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
      {Ease::InOutCubic, "InOutCubic",
       [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
      // Five linear legs 0->1->0->1->0->1.
      {Ease::Flash, "Flash",
       [](double t) {
         const double legs = t * 5;
         // The cap keeps t=1 on the fifth leg: legs is 5, leg is 4, within is 1, so the result is
         // 1.
         const double leg = std::min(std::floor(legs), 4.0);
         const double within = legs - leg;
         // Odd legs run downwards: t=0.25 gives legs 1.25, leg 1, within 0.25 and a result of
         // 0.75.
         return static_cast<int>(leg) % 2 == 0 ? within : 1 - within;
       }},
  };
  return cases;
}

TEST(TweenEase, MatchesClosedFormsAtQuarterPoints) {
  for (const EaseCase& c : Cases()) {
    // These values are exact in float, so both sides evaluate the same t.
    for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      EXPECT_NEAR(Evaluate(c.ease, t), c.formula(t), 1e-5) << c.name << " at t=" << t;
    }
  }
}

TEST(TweenEase, EndsAreExactAndProgressIsClamped) {
  for (const EaseCase& c : Cases()) {
    EXPECT_EQ(Evaluate(c.ease, 0), 0.0f) << c.name;
    EXPECT_EQ(Evaluate(c.ease, 1), 1.0f) << c.name;
    // Progress has to be clamped before the curve is applied: unclamped, InQuad would return 0.25
    // at -0.5 and 2.25 at 1.5.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << c.name;
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << c.name;
  }
}

}  // namespace
