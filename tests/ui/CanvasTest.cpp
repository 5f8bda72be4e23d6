/*
 * Checks that the canvas scale is the smaller of width / 1080 and height / 1920 and that the
 * canvas size is the screen size divided by it.
 */
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.hpp"

namespace {

struct ScalingCase {
  int width, height;
  float scale;
  engine::Vec2 size;  // canvas units
};

// The whole 1080 × 1920 reference always fits: one side matches it, the other has room to spare.
const ScalingCase kScalingCases[] = {
    {1080, 1920, 1, {1080, 1920}},          {540, 960, 0.5f, {1080, 1920}},
    {1440, 2560, 4.0f / 3, {1080, 1920}},   {1080, 2340, 1, {1080, 2340}},
    {1536, 2048, 16.0f / 15, {1440, 1920}}, {1920, 1080, 0.5625f, {3413.333f, 1920}},
};

// For 1536 x 2048 the ratios are 1.422 and 1.067; the smaller gives 1536 / 1.067 = 1440 units of
// width.
TEST(CanvasTest, ScalesByTheSmallerRatioSoTheReferenceAreaFits) {
  for (const ScalingCase& c : kScalingCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ui_test::UiScreen screen(c.width, c.height);
    EXPECT_NEAR(screen.canvas.scaleFactor(), c.scale, 1e-5f);
    ui_test::ExpectNear(screen.canvas.size(), c.size, 1e-2f);
    EXPECT_GE(screen.canvas.size().x, 1080 - 1e-2f);
    EXPECT_GE(screen.canvas.size().y, 1920 - 1e-2f);
  }
}

// Both ratios would be 0 here, and dividing by that scale would give no usable size.
TEST(CanvasTest, AScreenWithNoAreaKeepsScaleOne) {
  ui_test::UiScreen screen(0, 0);
  EXPECT_EQ(screen.canvas.scaleFactor(), 1);
  ui_test::ExpectNear(screen.canvas.size(), {0, 0});
}

}  // namespace
