// Seeds for runs given none: from the system's entropy, a new one at every draw.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Entropy.hpp"

namespace {

TEST(EntropyTest, DrawnSeedsDifferAndStayWithinWhatJavaScriptReadsExactly) {
  std::set<std::uint64_t> drawn;
  for (int i = 0; i < 16; ++i) {
    const std::uint64_t seed = engine::EntropySeed();
    EXPECT_LT(seed, engine::kDrawnSeedLimit);
    drawn.insert(seed);
  }
  EXPECT_EQ(drawn.size(), 16u) << "sixteen draws of 53 bits, all different";
}

TEST(EntropyTest, AGivenSeedIsKept) {
  for (const std::uint64_t given : {std::uint64_t{0}, std::uint64_t{7}, ~std::uint64_t{0}})
    EXPECT_EQ(engine::SeedOrEntropy(given), given);
  EXPECT_NE(engine::SeedOrEntropy(std::nullopt), engine::SeedOrEntropy(std::nullopt));
}

}  // namespace
