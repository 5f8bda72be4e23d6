// What a tween writes: every supported type, ints rounded toward the end value.

#include <cmath>
#include <vector>

#include "engine/core/Math.hpp"
#include "tests/tween/TweenTestSupport.hpp"

using engine::Color;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;

namespace {

class TweenValues : public tween_test::TweenFixture {
 protected:
  template <class T>
  void Animate(T& target, T end) {
    // Both lambdas hold a reference to target, so the variable must outlive every frame that still
    // runs the tween. Each animation is linear over 1 s, so the seconds played equal the progress.
    tweens.To<T>([&target] { return target; }, [&target](T v) { target = v; }, end, 1).SetEase(Ease::Linear);
  }
};

TEST_F(TweenValues, EveryTypeMovesComponentWiseAndLandsExactly) {
  float f = 1;
  Vec2 v2{0, 4};
  Vec3 v3{1, 2, 3};
  Color color{0, 0.5f, 1, 0};
  Animate(f, 0.3f);
  Animate(v2, Vec2{2, 0});
  Animate(v3, Vec3{3, 0, -3});
  Animate(color, Color{1, 0.5f, 0, 0.7f});
  Play(0.25f);
  EXPECT_FLOAT_EQ(f, 1 - 0.7f * 0.25f);
  // A quarter of the way: x goes 0 to 0.5 and y 4 to 3. The Vec3 ends are picked so that all three
  // components meet at 1.5.
  EXPECT_EQ(v2, (Vec2{0.5f, 3}));
  EXPECT_EQ(v3, (Vec3{1.5f, 1.5f, 1.5f}));
  EXPECT_FLOAT_EQ(color.b, 0.75f);
  EXPECT_FLOAT_EQ(color.a, 0.7f * 0.25f);
  // Runs to 1.25 s. The exact comparisons below need the end value itself, since start + (end -
  // start) can miss 0.3f by a rounding step.
  Play(1);
  EXPECT_EQ(f, 0.3f);
  EXPECT_EQ(v2, (Vec2{2, 0}));
  EXPECT_EQ(v3, (Vec3{3, 0, -3}));
  EXPECT_EQ(color, (Color{1, 0.5f, 0, 0.7f}));
}

TEST_F(TweenValues, IntsRoundTowardTheEndAndLandOnIt) {
  struct Case {
    int start, end;
  };
  // Frame 1 of 45 to 55 is 46.25, shown as 47; of 55 to 45 it is 53.75, shown as 53. From -3 to 4
  // the path crosses zero, where plain truncation would turn 0.5 into 0 instead of 1.
  for (const Case c : {Case{45, 55}, Case{55, 45}, Case{-3, 4}, Case{7, 7}}) {
    int shown = c.start;
    Animate(shown, c.end);
    for (int frame = 1; frame <= 8; ++frame) {
      Frames(1);
      const double exact = c.start + (c.end - c.start) * (frame * tween_test::kStep);
      EXPECT_EQ(shown, static_cast<int>(c.end >= c.start ? std::ceil(exact) : std::floor(exact)))
          << c.start << " -> " << c.end << " frame " << frame;
    }
    EXPECT_EQ(shown, c.end);
  }
}

TEST_F(TweenValues, IntsBeyondFloatPrecisionStayExact) {
  int score = 100'000'001;  // not representable as a float
  Animate(score, 100'000'041);
  // Floats near 100 million are 8 apart, so a blend done in float could not produce ...021.
  Play(0.5f);
  EXPECT_EQ(score, 100'000'021);
  Play(0.5f);
  EXPECT_EQ(score, 100'000'041);
}

}  // namespace
