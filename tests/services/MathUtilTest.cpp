/*
 * Checks MathUtil's random draws, int arithmetic and plane geometry against results worked out by
 * hand. The tests that draw random numbers first make a headless host with a fixed seed, then
 * tally the results in a map and let ExpectEvenCounts judge the spread. The host has to exist
 * before the first draw and outlive the last one in its test. The remaining tests need no host:
 * they run tables of inputs, chosen mostly at the edges of a range or at degenerate shapes, and
 * compare each answer with the expected one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/headless/HeadlessHost.hpp"
#include "services/MathUtil.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

// A fixed seed keeps the frequency checks from ever flaking.
engine::HeadlessOptions Seeded() {
  engine::HeadlessOptions options;
  options.seed = 20240611;
  return options;
}

// Bounds that a fair draw stays inside (about five standard deviations at these sizes)
// but that a draw biased by a tenth of the expected count leaves.
void ExpectEvenCounts(const std::map<int, int>& counts, int kinds, int expectedEach) {
  // A value that was never drawn has no entry in the map, so the loop below could not notice it;
  // the size check does.
  EXPECT_EQ(static_cast<int>(counts.size()), kinds);
  for (const auto& [value, count] : counts) {
    // With 1000 expected, each count must lie between 850 and 1150.
    EXPECT_NEAR(count, expectedEach, expectedEach * 0.15) << "value " << value;
  }
}

TEST(MathUtilTest, AShuffleKeepsEveryElementAndLeavesTheInputAlone) {
  engine::HeadlessHost host(Seeded());
  // The last input repeats a value, so a shuffle that lost one copy or doubled another would be
  // caught.
  const std::vector<std::vector<int>> inputs = {{}, {7}, {1, 2, 3, 4, 5, 6, 7, 8}, {2, 2, 4, 2}};
  for (const std::vector<int>& input : inputs) {
    const std::vector<int> before = input;
    std::vector<int> shuffled = MathUtil::GetShuffle(input);
    EXPECT_EQ(input, before);
    // Sorting both sides takes the order out of the comparison: {2, 2, 4, 2} and any shuffle of it
    // become {2, 2, 2, 4}. No particular order is demanded, since a shuffle may return its input's
    // order.
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<int> sorted = input;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shuffled, sorted);
  }
  const std::array<int, 5> array = {5, 4, 3, 2, 1};
  std::array<int, 5> shuffledArray = MathUtil::GetShuffle(array);
  std::sort(shuffledArray.begin(), shuffledArray.end());
  EXPECT_EQ(shuffledArray, (std::array<int, 5>{1, 2, 3, 4, 5}));
  // A zero-length array has no element to pick or swap, and the call must still compile and
  // return.
  EXPECT_TRUE(MathUtil::GetShuffle(std::array<int, 0>{}).empty());
}

TEST(MathUtilTest, ASingleTrueAmongFalsesLandsOnEveryPositionEquallyOften) {
  engine::HeadlessHost host(Seeded());
  std::vector<bool> chances(15, false);
  // The one true starts at index 0, so its place afterwards shows where the shuffle sent the first
  // element.
  chances[0] = true;
  constexpr int kRuns = 15000;
  std::map<int, int> truePositions;
  for (int run = 0; run < kRuns; ++run) {
    const std::vector<bool> shuffled = MathUtil::GetShuffle(chances);
    // This has to be an ASSERT: without a true, the find below would return end() and the run
    // would be tallied as position 15.
    ASSERT_EQ(std::count(shuffled.begin(), shuffled.end(), true), 1);
    ++truePositions[static_cast<int>(std::find(shuffled.begin(), shuffled.end(), true) - shuffled.begin())];
  }
  ExpectEvenCounts(truePositions, 15, kRuns / 15);
}

TEST(MathUtilTest, EveryOrderOfAShuffleIsEquallyLikely) {
  engine::HeadlessHost host(Seeded());
  constexpr int kRuns = 6000;
  std::map<int, int> orders;  // the order written as a three-digit number
  const std::array<int, 3> digits = {1, 2, 3};
  for (int run = 0; run < kRuns; ++run) {
    const std::array<int, 3> s = MathUtil::GetShuffle(digits);
    // The order 3, 1, 2 is counted under 312. Three different digits have 3 * 2 * 1 = 6 orders, so
    // 6000 runs should give about 1000 of each.
    ++orders[s[0] * 100 + s[1] * 10 + s[2]];
  }
  ExpectEvenCounts(orders, 6, kRuns / 6);
}

TEST(MathUtilTest, ARandomItemIsAnyElementWithEqualChance) {
  engine::HeadlessHost host(Seeded());
  constexpr int kDraws = 3000;
  const std::vector<int> list = {10, 20, 30};
  const std::array<int, 3> array = {40, 50, 60};
  std::map<int, int> fromList;
  std::map<int, int> fromArray;
  for (int i = 0; i < kDraws; ++i) {
    ++fromList[MathUtil::GetRandomItem(list)];
    ++fromArray[MathUtil::GetRandomItem(array)];
  }
  ExpectEvenCounts(fromList, 3, kDraws / 3);
  // A std::map is sorted by key, so its two ends are the lowest and highest values drawn. They
  // show that the first and last elements can both be picked.
  EXPECT_EQ(fromList.begin()->first, 10);
  EXPECT_EQ(fromList.rbegin()->first, 30);
  ExpectEvenCounts(fromArray, 3, kDraws / 3);
  EXPECT_EQ(fromArray.begin()->first, 40);
  EXPECT_EQ(fromArray.rbegin()->first, 60);
  EXPECT_EQ(MathUtil::GetRandomItem(std::vector<int>{}), 0) << "an empty list gives a default value";
}

TEST(MathUtilTest, ARandomValueIsAWholeNumberOfStepsAboveMinAndNeverAboveMax) {
  engine::HeadlessHost host(Seeded());
  struct Case {
    float min, max, step;
    std::vector<float> values;
  };
  // Min and max can both be drawn: 0 to 1 by 0.25 is four steps and so five values. The steps are
  // exact in binary, which lets the results be found with a plain ==.
  const Case cases[] = {
      {2, 2, 1, {2}},
      {0, 1, 0.25f, {0, 0.25f, 0.5f, 0.75f, 1}},
      {1, 2.5f, 1, {1, 2}},  // 1.5 steps: the half step is dropped
      {-1, 1, 1, {-1, 0, 1}},
  };
  constexpr int kDrawsPerValue = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " by " << c.step);
    // The draws grow with the number of values, so the expected count stays 1000 each: 5 values
    // take 5000 draws.
    const int draws = kDrawsPerValue * static_cast<int>(c.values.size());
    std::map<int, int> counts;  // by index into c.values
    for (int i = 0; i < draws; ++i) {
      const float value = MathUtil::GetRandomValue(c.min, c.max, c.step);
      const auto it = std::find(c.values.begin(), c.values.end(), value);
      // Stops here on an unexpected value, because end() would otherwise be tallied as one more
      // index.
      ASSERT_NE(it, c.values.end()) << value;
      ++counts[static_cast<int>(it - c.values.begin())];
    }
    ExpectEvenCounts(counts, static_cast<int>(c.values.size()), kDrawsPerValue);
  }
}

TEST(MathUtilTest, SignsAreOneOrMinusOne) {
  engine::HeadlessHost host(Seeded());
  std::map<int, int> signs;
  for (int i = 0; i < 2000; ++i) ++signs[static_cast<int>(MathUtil::GetRandomSign())];
  ExpectEvenCounts(signs, 2, 1000);
  // Each count() is 0 or 1, so a sum of 2 means that both keys, -1 and 1, were drawn.
  EXPECT_EQ(signs.count(-1) + signs.count(1), 2u);

  const std::pair<float, float> cases[] = {{-3.5f, -1}, {2, 1}, {1e-30f, 1}, {-1e30f, -1}};
  for (const auto& [value, sign] : cases) EXPECT_EQ(MathUtil::GetSign(value), sign) << value;
  // Zero has no sign here and gives NaN, so a caller that may pass zero must deal with that. NaN
  // is unequal even to itself, which is why isnan is used and not EXPECT_EQ.
  EXPECT_TRUE(std::isnan(MathUtil::GetSign(0)));
}

TEST(MathUtilTest, SaturatingSumsStopAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Each row checks a sum and a difference. For -1 and kMin the sum falls one below the range and
  // stays at kMin, while the difference, -1 + 2^31, is exactly kMax and needs no clamping.
  const struct {
    int a, b, sum, difference;
  } cases[] = {
      {2, 3, 5, -1},          {kMax - 1, 1, kMax, kMax - 2}, {kMax, 1, kMax, kMax - 1},
      {kMax, kMax, kMax, 0},  {kMin, -1, kMin, kMin + 1},    {kMin, 1, kMin + 1, kMin},
      {kMin, kMin, kMin, 0},  {0, kMin, kMin, kMax},  // -kMin is one more than kMax
      {-1, kMin, kMin, kMax}, {kMax, kMin, -1, kMax},        {-5, kMax, kMax - 5, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtil::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(MathUtil::SaturatingSubtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
}

// The largest float below 2^31 is 2^31 - 128; INT_MAX itself becomes 2^31 as a float.
TEST(MathUtilTest, FloatsAreCutToWholeNumbersInsideTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // The cut goes toward zero, so -15.9 gives -15 and not -16. At the low end -2^31 is exactly
  // kMin, and -2147483904, the next float below it, must clamp.
  const struct {
    float value;
    int whole;
  } cases[] = {
      {15.9f, 15},
      {-15.9f, -15},
      {0.5f, 0},
      {2147483520.0f, 2147483520},
      {static_cast<float>(kMax), kMax},
      {static_cast<float>(kMax) * 1.5f, kMax},
      {-2147483648.0f, kMin},
      {-2147483904.0f, kMin},
      {std::numeric_limits<float>::infinity(), kMax},
      {-std::numeric_limits<float>::infinity(), kMin},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  // Converting a float outside the int range, or NaN, with a plain cast is undefined in C++, so
  // these rows need an answer of their own: the nearer end of the range, or 0 for NaN.
  for (const auto& c : cases) EXPECT_EQ(MathUtil::SaturatingTruncate(c.value), c.whole) << c.value;
}

TEST(MathUtilTest, VectorsAreTakenComponentByComponent) {
  EXPECT_EQ(MathUtil::Abs({-1.5f, 2, -0.0f}), Vec3(1.5f, 2, 0));
  EXPECT_EQ(MathUtil::Multi(Vec3{1, -2, 3}, Vec3{4, 5, -6}), Vec3(4, -10, -18));
  // The type is spelled out because a two-number list can also make a Vec3, as the tables below
  // do, and would not settle which overload is meant.
  EXPECT_EQ(MathUtil::Multi(Vec2{1.5f, -2}, Vec2{2, 3}), Vec2(3, -6));
}

TEST(MathUtilTest, SwapExchangesTheTwoVariables) {
  // Each type gets its own call, and the two values differ in every component, so a component left
  // behind would show.
  float f1 = 1, f2 = 2;
  MathUtil::Swap(f1, f2);
  EXPECT_EQ(f1, 2);
  EXPECT_EQ(f2, 1);
  Vec2 a2{1, 2}, b2{3, 4};
  MathUtil::Swap(a2, b2);
  EXPECT_EQ(a2, Vec2(3, 4));
  EXPECT_EQ(b2, Vec2(1, 2));
  Vec3 a3{1, 2, 3}, b3{4, 5, 6};
  MathUtil::Swap(a3, b3);
  EXPECT_EQ(a3, Vec3(4, 5, 6));
  EXPECT_EQ(b3, Vec3(1, 2, 3));
  engine::Color c1 = engine::Color::White(), c2{0.1f, 0.2f, 0.3f, 0.4f};
  MathUtil::Swap(c1, c2);
  EXPECT_EQ(c1, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(c2, engine::Color::White());
}

TEST(MathUtilTest, SegmentsIntersectWhenTheyCrossOrTouch) {
  struct Case {
    const char* what;
    Vec3 p1, p2, p3, p4;
    bool intersect;
  };
  // The first segment runs from p1 to p2, the second from p3 to p4. In the "beyond" row the lines
  // y = x and y = 3 - x meet at (1.5, 1.5), past the end of both. A zero-length segment never
  // counts as touching, although its point (1, 1) lies on the other diagonal.
  const Case cases[] = {
      {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {"crossing the other way round", {2, 2}, {0, 0}, {0, 2}, {2, 0}, true},
      {"touching end points", {0, 0}, {1, 0}, {1, 0}, {1, 1}, true},
      {"end on the other's middle", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true},
      {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
      {"collinear", {0, 0}, {1, 1}, {2, 2}, {3, 3}, false},
      {"lines cross beyond the segments", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
      {"one segment stops short", {0, 0}, {2, 0}, {1, 0.5f}, {1, 3}, false},
      {"zero length", {1, 1}, {1, 1}, {0, 2}, {2, 0}, false},
      {"z does not matter", {0, 0, 5}, {2, 2, -5}, {0, 2, 1}, {2, 0, 9}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathUtil::CheckLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.intersect) << c.what;
  }
}

TEST(MathUtilTest, LinesMeetAtOnePointOrTheOrigin) {
  struct Case {
    const char* what;
    Vec3 p1, p2, p3, p4;
    Vec3 meet;
  };
  // Here the lines are endless, so y = x and y = 3 - x do meet at (1.5, 1.5) outside both pairs of
  // points. Each line is vertical once, since a vertical line has no finite slope. Without a
  // single meeting point the answer is the origin, which a real crossing at the origin would give
  // as well.
  const Case cases[] = {
      {"diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1, 0}},
      {"first vertical", {1, -5}, {1, 5}, {0, 0}, {2, 2}, {1, 1, 0}},
      {"second vertical", {0, 0}, {2, 2}, {1, -5}, {1, 5}, {1, 1, 0}},
      {"beyond both segments", {0, 0}, {1, 1}, {3, 0}, {4, -1}, {1.5f, 1.5f, 0}},
      {"z is dropped", {0, 0, 3}, {2, 2, 3}, {0, 2, 3}, {2, 0, 3}, {1, 1, 0}},
      {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, {0, 0, 0}},
      {"coincident", {0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 0, 0}},
      {"both vertical", {1, 0}, {1, 1}, {2, 0}, {2, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 meet = MathUtil::GetLineIntersectionPoint(c.p1, c.p2, c.p3, c.p4);
    EXPECT_FLOAT_EQ(meet.x, c.meet.x);
    EXPECT_FLOAT_EQ(meet.y, c.meet.y);
    EXPECT_EQ(meet.z, 0);
  }
}

}  // namespace
