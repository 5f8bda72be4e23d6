#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "scenes/ThemeTable.hpp"
#include "tests/support/ColorContrast.hpp"

namespace {

using engine::Color;

using color_contrast::Contrast;
using color_contrast::kReadable;
using color_contrast::Luminance;

std::string NameOf(const Theme& theme) { return "theme " + std::to_string(static_cast<int>(theme.id)); }

TEST(ThemeTableTest, HoldsDefaultAndTheSevenThemesEachAtTheIndexOfItsId) {
  const std::vector<Theme> themes = ThemeTable::Build();
  ASSERT_EQ(themes.size(), 8u);
  for (std::size_t i = 0; i < themes.size(); ++i) {
    EXPECT_EQ(static_cast<int>(themes[i].id), static_cast<int>(i));
    EXPECT_EQ(themes[i].blockColors.size(), 11u) << NameOf(themes[i]);
    EXPECT_EQ(themes[i].price, 1000);
  }
}

TEST(ThemeTableTest, DigitsStandOutFromEveryBlockFaceAndFromTheDialogs) {
  for (const Theme& theme : ThemeTable::Build()) {
    SCOPED_TRACE(NameOf(theme));
    for (std::size_t i = 0; i < theme.blockColors.size(); ++i) {
      EXPECT_GE(Contrast(theme.numberColor, theme.blockColors[i].blockColorAbove), kReadable)
          << "entry " << i;
    }
    // Dialog texts and icons take the digit colour on a panel of the background colour.
    EXPECT_GE(Contrast(theme.numberColor, theme.bgColor), kReadable);
    EXPECT_GE(Contrast(theme.crownColor, theme.bgColor), kReadable);
    EXPECT_GE(Contrast(theme.continueColor, theme.bgColor), kReadable);
  }
}

TEST(ThemeTableTest, EveryValueHasItsOwnOpaqueFaceOverADarkerBottom) {
  for (const Theme& theme : ThemeTable::Build()) {
    SCOPED_TRACE(NameOf(theme));
    std::set<std::tuple<float, float, float>> faces;
    for (const BlockColor& pair : theme.blockColors) {
      const Color face = pair.blockColorAbove, bottom = pair.blockColorBelow;
      faces.insert({face.r, face.g, face.b});
      EXPECT_EQ(face.a, 1.0f);
      EXPECT_EQ(bottom.a, 1.0f);
      EXPECT_LT(Luminance(bottom), Luminance(face));
    }
    EXPECT_EQ(faces.size(), theme.blockColors.size()) << "two values share a face colour";
  }
}

TEST(ThemeTableTest, BothBlockStylesAreOffered) {
  std::set<BlockStyle> styles;
  for (const Theme& theme : ThemeTable::Build()) styles.insert(theme.blockStyle);
  EXPECT_EQ(styles, (std::set<BlockStyle>{BlockStyle::Outline, BlockStyle::Shadow}));
}

}  // namespace
