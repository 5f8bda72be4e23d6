/*
 * Checks the built theme table against the rules that make a board readable: one colour entry per
 * block value, digits that stand out from every face, and faces that can be told apart. The theme
 * tests each call ThemeTable::Build() for themselves, so no state passes between them. Legibility
 * is measured as luminance contrast and distinctness as CIEDE2000 difference; the difference
 * formula is itself held to known values, since an error in it would make the theme results
 * meaningless. Entry i of blockColors stands for the value 2 << i, which the pairwise colour test
 * uses to name its failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "board/BlockCtrl.hpp"
#include "board/SavedGameRecord.hpp"
#include "scenes/ThemeTable.hpp"
#include "tests/support/ColorContrast.hpp"
#include "tests/support/ColorDistance.hpp"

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
    // Position and id must agree, so a theme inserted or moved without matching ids fails here.
    EXPECT_EQ(static_cast<int>(themes[i].id), static_cast<int>(i));
    EXPECT_EQ(themes[i].blockColors.size(), 30u) << NameOf(themes[i]);
    EXPECT_EQ(themes[i].price, 1000);
  }
}

TEST(ThemeTableTest, EveryBlockValueUpToTheLargestHasItsOwnEntry) {
  const Theme theme = ThemeTable::Build().front();
  const int entries = static_cast<int>(theme.blockColors.size());
  EXPECT_EQ(entries, Theme::BlockColorCount);
  // The largest block a game can hold takes the last entry, and no two values share one.
  EXPECT_EQ(BlockCtrl::ColorIndexOf(SavedGame::MaxBlockValue, entries), entries - 1);
  // Starts at 4, the first value whose half is still a block value. A step of exactly one per
  // doubling rules out both shared and skipped entries.
  for (int power = 2; (1 << power) <= SavedGame::MaxBlockValue; ++power) {
    const int value = 1 << power;
    EXPECT_EQ(BlockCtrl::ColorIndexOf(value, entries), BlockCtrl::ColorIndexOf(value / 2, entries) + 1)
        << value;
    // Leaves before power grows again: if the largest value is 1 << 30, the next shift would leave
    // the range of positive int and the loop condition could no longer end the loop.
    if (value == SavedGame::MaxBlockValue) break;
  }
  // A record made empty still holds the eleven entries of 2 to 2048.
  EXPECT_EQ(Theme{}.blockColors.size(), 11u);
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
    // The set compares the channels exactly, so this catches identical faces; how far apart they
    // look is measured separately below.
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

// The least difference two entries of a theme must keep, by how the board shows them.
double LeastDifference(std::size_t lower, std::size_t upper) {
  // This floor holds for every pair and each rule can raise it but not lower it, so the order of
  // the rules does not matter. The caller must pass lower < upper, because the unsigned
  // subtraction would wrap.
  double least = color_distance::kAnyTwo;
  if (upper - lower == 1) least = std::max(least, color_distance::kNeighbours);
  if (upper - lower == 2) least = std::max(least, color_distance::kTwoSteps);
  constexpr std::size_t kLauncherEntries = 6;  // the launcher's values 2 to 64
  // Entry 10 is 2 << 10 = 2048.
  constexpr std::size_t k2048 = 10;
  // With lower at most 5 the gap is at least 5, so this rule never overlaps the neighbour and
  // two-step rules. For example, 64 against 2048 is the pair (5, 10).
  if (upper == k2048 && lower < kLauncherEntries)
    least = std::max(least, color_distance::k2048AgainstLauncher);
  return least;
}

// Entry 0 gives 2 and entry 5 gives 64. Entry 29 gives 2^30, the largest power of two that fits a
// 32-bit int.
std::string ValueOf(std::size_t entry) { return std::to_string(2 << entry); }

TEST(ThemeTableTest, BlockFacesThatMeetOnTheBoardAreToldApartAtAGlance) {
  for (const Theme& theme : ThemeTable::Build()) {
    const std::size_t last = theme.blockColors.size() - 1;
    for (std::size_t lower = 0; lower < last; ++lower) {
      // Starting above lower visits each unordered pair once and never compares a face with
      // itself.
      for (std::size_t upper = lower + 1; upper <= last; ++upper) {
        const double difference = color_distance::DeltaE2000(theme.blockColors[lower].blockColorAbove,
                                                             theme.blockColors[upper].blockColorAbove);
        EXPECT_GE(difference, LeastDifference(lower, upper))
            << NameOf(theme) << ": the faces of " << ValueOf(lower) << " and " << ValueOf(upper)
            << " differ by only " << difference << " (CIEDE2000)";
      }
    }
  }
}

// Pairs from the test data published with the CIEDE2000 formulation (Sharma, Wu and
// Dalal), among them the hue that wraps round 0 degrees, and sRGB's own white and red.
TEST(ThemeTableTest, TheColourDifferenceMeasuresAsPublished) {
  using color_distance::Lab;
  struct Case {
    Lab first, second;
    double difference;
  };
  for (const Case& c :
       {Case{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425}, Case{{50, 0, 0}, {50, -1, 2}, 2.3669},
        Case{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195}, Case{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        Case{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}}) {
    EXPECT_NEAR(color_distance::DeltaE2000(c.first, c.second), c.difference, 1e-4) << c.difference;
    // Swapping the arguments must not change the result.
    EXPECT_NEAR(color_distance::DeltaE2000(c.second, c.first), c.difference, 1e-4) << c.difference;
  }
  // Checks the conversion from sRGB to Lab, which the pairs above bypass by giving Lab values
  // directly.
  const Lab red = color_distance::LabOf({1, 0, 0, 1});
  EXPECT_NEAR(red.l, 53.24, 0.01);
  EXPECT_NEAR(red.a, 80.09, 0.01);
  EXPECT_NEAR(red.b, 67.20, 0.01);
  // White and black differ in lightness alone, from 100 to 0, so the difference is the full 100.
  EXPECT_NEAR(color_distance::DeltaE2000(Color{1, 1, 1, 1}, Color{0, 0, 0, 1}), 100, 0.01);
}

TEST(ThemeTableTest, BothBlockStylesAreOffered) {
  std::set<BlockStyle> styles;
  for (const Theme& theme : ThemeTable::Build()) styles.insert(theme.blockStyle);
  // Comparing whole sets also fails if a theme uses a style other than these two.
  EXPECT_EQ(styles, (std::set<BlockStyle>{BlockStyle::Outline, BlockStyle::Shadow}));
}

}  // namespace
