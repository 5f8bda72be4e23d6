#include <gtest/gtest.h>

#include "board/BlockValueText.hpp"

namespace {

TEST(BlockValueTextTest, FourDigitsReadInFullAndLongerValuesInBinaryUnits) {
  struct Case {
    int value;
    const char* text;
  };
  for (const Case c :
       {Case{0, "0"}, Case{2, "2"}, Case{512, "512"}, Case{1024, "1024"}, Case{8192, "8192"},
        Case{9999, "9999"}, Case{10000, "9K"}, Case{16384, "16K"}, Case{65536, "64K"}, Case{131072, "128K"},
        Case{524288, "512K"}, Case{1048575, "1023K"}, Case{1048576, "1M"}, Case{2097152, "2M"},
        Case{536870912, "512M"}, Case{1073741824, "1G"}, Case{2147483647, "1G"}}) {
    EXPECT_EQ(BlockValueText(c.value), c.text) << c.value;
  }
}

// Every value a block can hold fits a block in at most four characters, and no two
// values read alike.
TEST(BlockValueTextTest, EveryBlockValueHasItsOwnShortText) {
  std::string previous;
  for (int power = 1; power <= 30; ++power) {
    const std::string text = BlockValueText(1 << power);
    EXPECT_LE(text.size(), 4u) << (1 << power);
    EXPECT_NE(text, previous) << (1 << power);
    previous = text;
  }
}

}  // namespace
