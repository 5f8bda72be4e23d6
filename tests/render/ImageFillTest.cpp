/*
 * Checks the polygon fan that BuildFillFan makes for a partly filled image, both its corner
 * positions and its texture coordinates. The first test runs a table of cases on a unit square
 * with the full texture, where the two coincide and one expected list serves for both. The second
 * uses a turned quad and half a texture, so that mixing up the two shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ImageFill.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

using engine::FillFan;
using engine::FillMethod;
using engine::Rect;
using engine::Vec2;
using render_test::ExpectNear;

struct FillCase {
  const char* what;
  FillMethod method;
  float amount;
  bool reversed;
  std::vector<Vec2> fan;  // in the unit square
};

// Amounts are held to 0..1, so 1.5 fills like 1 and -1 gives no points. Radial fans start with the
// centre, then the top middle, and run clockwise unless reversed. An eighth is 45 degrees and ends
// exactly in the corner (1, 1); a full turn passes four corners and repeats its starting point,
// making seven points.
const FillCase kFillCases[] = {
    {"no fill ignores the amount", FillMethod::None, 0.3f, false, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {"left quarter", FillMethod::Horizontal, 0.25f, false, {{0, 0}, {0.25f, 0}, {0.25f, 1}, {0, 1}}},
    {"right quarter", FillMethod::Horizontal, 0.25f, true, {{0.75f, 0}, {1, 0}, {1, 1}, {0.75f, 1}}},
    {"bottom half", FillMethod::Vertical, 0.5f, false, {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}},
    {"top half", FillMethod::Vertical, 0.5f, true, {{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}},
    {"over-full clamps", FillMethod::Horizontal, 1.5f, false, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {"empty", FillMethod::Horizontal, 0, false, {}},
    {"empty radial", FillMethod::Radial360, -1, false, {}},
    {"radial eighth", FillMethod::Radial360, 0.125f, false, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}}},
    {"radial quarter", FillMethod::Radial360, 0.25f, false, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
    {"radial quarter backwards",
     FillMethod::Radial360,
     0.25f,
     true,
     {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
    {"radial half", FillMethod::Radial360, 0.5f, false, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}},
    {"radial full",
     FillMethod::Radial360,
     1,
     false,
     {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {0.5f, 1}}},
};

TEST(ImageFillTest, FansCoverTheFilledPart) {
  const std::array<Vec2, 4> unit = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.what);
    FillFan fan;
    engine::BuildFillFan(unit, Rect{0, 0, 1, 1}, c.method, c.amount, c.reversed, fan);
    // Must stop on a mismatch, because the loop below indexes the expected points by the fan's own
    // count.
    ASSERT_EQ(fan.count, static_cast<int>(c.fan.size()));
    for (int i = 0; i < fan.count; ++i) {
      ExpectNear(fan.positions[i], c.fan[i], 1e-5f);
      ExpectNear(fan.uvs[i], c.fan[i], 1e-5f);
    }
  }
}

TEST(ImageFillTest, TurnedQuadsKeepPositionsAndTextureCoordinatesInStep) {
  // A quad turned a quarter: its own x axis points up the screen.
  const std::array<Vec2, 4> turned = {{{10, 0}, {10, 10}, {0, 10}, {0, 0}}};
  FillFan fan;
  // Half the fill runs along the quad's first edge, from (10, 0) to (10, 5). The texture starts at
  // 0.5 and is 0.5 wide, so the same cut falls at 0.5 + 0.5 * 0.5 = 0.75.
  engine::BuildFillFan(turned, Rect{0.5f, 0, 0.5f, 1}, FillMethod::Horizontal, 0.5f, false, fan);
  ASSERT_EQ(fan.count, 4);
  const Vec2 positions[] = {{10, 0}, {10, 5}, {0, 5}, {0, 0}};  // half way up, the full width
  const Vec2 uvs[] = {{0.5f, 0}, {0.75f, 0}, {0.75f, 1}, {0.5f, 1}};
  for (int i = 0; i < 4; ++i) {
    ExpectNear(fan.positions[i], positions[i]);
    ExpectNear(fan.uvs[i], uvs[i]);
  }
}

}  // namespace
