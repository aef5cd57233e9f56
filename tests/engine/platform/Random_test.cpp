/*
 * Checks the seeded generator's two Range overloads: repeatability, pinned values, bounds and
 * spread. The seeds are fixed, so the statistical checks give the same outcome on each run. The
 * overloads treat their ends differently: floats may reach both, integers exclude the upper one.
 */
#include "engine/platform/Random.h"

#include <climits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.Range(0.9f, 1.1f);
    EXPECT_EQ(x, b.Range(0.9f, 1.1f));
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    differs = differs || x != c.Range(0.9f, 1.1f);
    // Discarded, but it keeps c in step with a and b, so their float draws are compared at equal
    // positions.
    c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, SequencesDoNotDependOnTheStandardLibrarysDistributions) {
  // Pinned so a change of mapping (or a switch to std:: distributions, which vary
  // between library versions) shows up: saved automation runs rely on these.
  Random random(7);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(random.Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{15, 50, 78, 46, 21, 28}));
}

TEST(Random, FloatsStayWithinBothEnds) {
  Random random(1);
  // Both start beyond the opposite end of the range, so the first draw replaces them.
  float lowest = 2.0f;
  float highest = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    float x = random.Range(0.8f, 1.2f);
    ASSERT_GE(x, 0.8f);
    ASSERT_LE(x, 1.2f);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, 0.81f);
  EXPECT_GT(highest, 1.19f);
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
  for (int i = 0; i < 100; ++i) {
    float reversed = random.Range(5.0f, -5.0f);
    ASSERT_GE(reversed, -5.0f);
    ASSERT_LE(reversed, 5.0f);
  }
}

TEST(Random, IntegersCoverTheRangeWithoutItsEnd) {
  Random random(2);
  std::map<int, int> counts;
  // Five values share 5000 draws, about 1000 apiece; the standard deviation is near 28, so 150 is
  // a wide margin.
  for (int i = 0; i < 5000; ++i) ++counts[random.Range(-2, 3)];
  ASSERT_EQ(counts.size(), 5u);
  EXPECT_EQ(counts.begin()->first, -2);
  EXPECT_EQ(counts.rbegin()->first, 2);
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 150) << value;
}

TEST(Random, EmptyAndExtremeIntegerRanges) {
  Random random(3);
  EXPECT_EQ(random.Range(4, 4), 4);
  // An integer range with its ends reversed counts as empty and gives its start, unlike the float
  // overload above.
  EXPECT_EQ(random.Range(4, 1), 4);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // This width does not fit in an int, so a plain signed subtraction would overflow.
    int x = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(x, INT_MAX);
    sawNegative = sawNegative || x < 0;
    sawPositive = sawPositive || x > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

}  // namespace
}  // namespace engine
