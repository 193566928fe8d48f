/*
 * Checks StringStrDouble, which writes a double as text, against a table, and StringStrInt64 at
 * zero, small values and both ends of the 64-bit range.
 */
#include "framework/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace fw {
namespace {

struct TextCase {
  const char* name;
  double value;
  const char* expected;
};

class StringStrDoubleTest : public testing::TestWithParam<TextCase> {};

TEST_P(StringStrDoubleTest, WritesAsAPersonWould) {
  EXPECT_EQ(StringStrDouble(GetParam().value), QString::fromLatin1(GetParam().expected));
}

const TextCase kTextCases[] = {
    {"ThreeMil", 3 * 0.0254, "0.0762"},
    {"SixteenMil", 16 * 0.0254, "0.4064"},
    {"TwoMil", 2 * 0.0254, "0.0508"},
    {"EighteenAndAHalfMil", 18.5 * 0.0254, "0.4699"},
    {"SmallRadiusInExponentForm", 0.0011 * 0.0254, "2.794e-05"},
    {"Zero", 0, "0"},
    {"NegativeZero", -0.0, "-0"},
    {"Integer", 16, "16"},
    {"Negative", -1.5, "-1.5"},
    {"SevenDigitsStayFixed", 1234567, "1234567"},
    {"EightDigitsTurnExponent", 12345678, "1.234568e+07"},
    {"RoundsToSevenDigits", 2.0 / 3.0, "0.6666667"},
    {"SmallStaysFixed", 0.0001, "0.0001"},
    {"SmallerTurnsExponent", 0.00001, "1e-05"},
    {"Large", 1e20, "1e+20"},
    {"LargestDouble", std::numeric_limits<double>::max(), "1.797693e+308"},
    {"Subnormal", std::numeric_limits<double>::denorm_min(), "4.940656e-324"},
    {"Infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-inf"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "nan"},
    {"NegativeNotANumber", -std::numeric_limits<double>::quiet_NaN(), "nan"},
};

INSTANTIATE_TEST_SUITE_P(Table, StringStrDoubleTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringStrInt64Test, WritesAllDigits) {
  EXPECT_EQ(StringStrInt64(0), "0");
  EXPECT_EQ(StringStrInt64(-1), "-1");
  EXPECT_EQ(StringStrInt64(1000), "1000");
  EXPECT_EQ(StringStrInt64(std::numeric_limits<int64_t>::max()), "9223372036854775807");
  // The minimum has no positive counterpart in int64_t, so this is the one value whose magnitude
  // does not fit the type.
  EXPECT_EQ(StringStrInt64(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace fw
