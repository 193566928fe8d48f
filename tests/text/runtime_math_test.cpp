/*
 * Checks RuntimeASin, RuntimePow and RuntimeSqrt against the C library and for NaN outside their
 * domains.
 */
#include "framework/text/runtime_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fw {
namespace {

TEST(RuntimeMathTest, ArcSineOutsideItsDomainIsNaN) {
  // 1.0000000000000002 is the next double above 1, the smallest input just outside asin's domain.
  EXPECT_TRUE(std::isnan(RuntimeASin(1.0000000000000002)));
  EXPECT_TRUE(std::isnan(RuntimeASin(-1.5)));
  EXPECT_TRUE(std::isnan(RuntimeASin(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(RuntimeASin(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(RuntimeASin(1), std::asin(1.0));
  EXPECT_EQ(RuntimeASin(-1), -std::asin(1.0));
  EXPECT_EQ(RuntimeASin(0.5), std::asin(0.5));
}

TEST(RuntimeMathTest, SquareAndRoot) {
  EXPECT_EQ(RuntimePow(0.4064, 2), 0.4064 * 0.4064);
  EXPECT_EQ(RuntimePow(-3, 2), 9);
  EXPECT_EQ(RuntimeSqrt(2), std::sqrt(2.0));
  EXPECT_TRUE(std::isnan(RuntimeSqrt(-1)));
}

}  // namespace
}  // namespace fw
