#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppIcon.hpp"

namespace {

using app::IconKind;
using engine::Rgba8;

constexpr Rgba8 kPage{0x1B, 0x1D, 0x2A, 255};

struct Case {
  const char* name;
  IconKind kind;
  int size;
};

const Case kCases[] = {
    {"any 192", IconKind::Any, 192},           {"any 512", IconKind::Any, 512},
    {"maskable 192", IconKind::Maskable, 192}, {"maskable 512", IconKind::Maskable, 512},
    {"touch 180", IconKind::TouchIcon, 180},   {"any 48", IconKind::Any, 48},
};

app::IconPicture Paint(const Case& c) { return app::PaintAppIcon(c.size, c.kind, StrokeDigitPainter()); }

float FromCentre(int x, int y, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  return std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
}

bool IsNumberInk(Rgba8 p) { return p.a == 255 && p.r > 230 && p.g > 230 && p.b > 230; }

TEST(AppIconTest, TheSquareIsFilledWherePlatformsShowIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const app::IconPicture icon = Paint(c);
    ASSERT_EQ(icon.size, c.size);
    ASSERT_EQ(icon.rowsTopFirst.size(), static_cast<std::size_t>(c.size * c.size));
    const int last = c.size - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      const Rgba8 corner = icon.At(x, y);
      // A tile lets the desktop show through its rounded corners; a picture for a mask
      // or a phone's home screen has none, or black would show there.
      if (c.kind == IconKind::Any) {
        EXPECT_EQ(corner.a, 0);
      } else {
        EXPECT_EQ(corner, kPage);
      }
    }
    // Along the middle of every edge the page's colour reaches the border.
    EXPECT_EQ(icon.At(c.size / 2, 0), kPage);
    EXPECT_EQ(icon.At(0, c.size / 2), kPage);
  }
}

TEST(AppIconTest, AMaskKeepsTheWholeBlock) {
  for (const Case& c : kCases) {
    if (c.kind != IconKind::Maskable) continue;
    SCOPED_TRACE(c.name);
    const app::IconPicture icon = Paint(c);
    const float safe = 0.4f * static_cast<float>(c.size);
    float farthestBlock = 0;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        if (icon.At(x, y) == kPage) continue;
        farthestBlock = std::max(farthestBlock, FromCentre(x, y, c.size));
      }
    }
    EXPECT_LE(farthestBlock, safe) << "the block reaches past the circle every mask keeps";
    // ... and fills that circle well, so it is not lost on a home screen.
    EXPECT_GT(farthestBlock, 0.9f * safe);
  }
}

// The block is the battle's: its face in the colour of a 2 in the Default theme, its
// number in the theme's white, centred under the face's ring and large enough to read.
TEST(AppIconTest, TheBlockShowsItsNumberInsideTheFace) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const app::IconPicture icon = Paint(c);
    const float block = std::round(app::IconBlockShare(c.kind) * static_cast<float>(c.size));
    // The face's ring lies 0.15 of the block's 2.3 units inside its edge.
    const float ringInset = block * 0.15f / 2.3f;
    const float faceLow = (static_cast<float>(c.size) - block) * 0.5f + ringInset;
    const float faceHigh = static_cast<float>(c.size) - faceLow;

    int left = c.size, right = -1, top = c.size, bottom = -1;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        if (!IsNumberInk(icon.At(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, left) << "no number on the block";
    EXPECT_GT(static_cast<float>(left), faceLow);
    EXPECT_LT(static_cast<float>(right) + 1, faceHigh);
    EXPECT_GT(static_cast<float>(top), faceLow);
    EXPECT_LT(static_cast<float>(bottom) + 1, faceHigh);
    EXPECT_NEAR((left + right + 1) * 0.5f, c.size * 0.5f, 1.5f) << "the number stands in the middle";
    EXPECT_GT(static_cast<float>(bottom - top + 1), 0.3f * block) << "the number is too small to read";

    // Between the number and the face's left edge the face shows its colour: the 2's
    // bright blue, shaded as the block picture shades it.
    const Rgba8 face = icon.At(static_cast<int>(faceLow + ringInset), c.size / 2);
    EXPECT_EQ(face.a, 255);
    EXPECT_LT(face.r, 20);
    EXPECT_GT(face.b, 180);
    EXPECT_GT(face.b, face.g);
  }
}

}  // namespace
