#include <gtest/gtest.h>

#include "engine/sdl/GameArea.hpp"

namespace {

TEST(GameAreaTest, TheLargestPortraitAreaIsCentredInTheOutput) {
  struct Case {
    int outputWidth, outputHeight;
    engine::GameArea expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // exactly 9:16
      {1080, 1920, {0, 0, 1080, 1920}},   // the same at double density
      {800, 960, {130, 0, 540, 960}},     // wider: bars left and right
      {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
      {1920, 1080, {656, 0, 608, 1080}},  // a landscape window
      {0, 960, {0, 0, 0, 0}},             // minimised
  };
  for (const Case& c : cases) {
    const engine::GameArea area = engine::GameArea::Fit(c.outputWidth, c.outputHeight);
    EXPECT_EQ(area.x, c.expected.x) << c.outputWidth << " x " << c.outputHeight;
    EXPECT_EQ(area.y, c.expected.y) << c.outputWidth << " x " << c.outputHeight;
    EXPECT_EQ(area.width, c.expected.width) << c.outputWidth << " x " << c.outputHeight;
    EXPECT_EQ(area.height, c.expected.height) << c.outputWidth << " x " << c.outputHeight;
  }
}

TEST(GameAreaTest, OutputPointsBecomeGamePixelsFromTheBottomLeft) {
  const engine::GameArea area{130, 20, 540, 960};
  EXPECT_EQ(area.FromOutput({130, 980}), engine::Vec2(0, 0));
  EXPECT_EQ(area.FromOutput({670, 20}), engine::Vec2(540, 960));
  EXPECT_EQ(area.FromOutput({400, 500}), engine::Vec2(270, 480));
  EXPECT_EQ(area.ToViewport({0, 0}), engine::Vec2(0, 960));
  EXPECT_EQ(area.ToViewport({540, 960}), engine::Vec2(540, 0));
}

}  // namespace
