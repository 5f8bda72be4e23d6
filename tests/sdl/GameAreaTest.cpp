#include <gtest/gtest.h>

#include "engine/sdl/GameArea.hpp"

namespace {

TEST(GameAreaTest, PortraitOutputsAreUsedWholeAndWiderOnesGetSideBars) {
  struct Case {
    int outputWidth, outputHeight;
    engine::GameArea expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // exactly 9:16
      {1080, 1920, {0, 0, 1080, 1920}},   // the same at double density
      {1080, 2340, {0, 0, 1080, 2340}},   // a 19.5:9 phone: all of it, no bars
      {540, 1200, {0, 0, 540, 1200}},     // any taller window too
      {1, 10000, {0, 0, 1, 10000}},       // a sliver
      {541, 960, {0, 0, 540, 960}},       // one pixel wider: the spare pixel stays right
      {800, 960, {130, 0, 540, 960}},     // wider: bars left and right
      {1920, 1080, {656, 0, 608, 1080}},  // a landscape window
      {1, 1, {0, 0, 1, 1}},               // never narrower than a pixel
      {3, 1, {1, 0, 1, 1}},
      {0, 960, {0, 0, 0, 0}},  // minimised
      {540, 0, {0, 0, 0, 0}},
      {-5, 960, {0, 0, 0, 0}},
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
