/*
 * Checks StringFormat, which lays out a double by a pattern of '#', '0' and '.', against a table
 * of cases run as one parameterized test each, plus a separate check on the largest double.
 */
#include "framework/text/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace fw {
namespace {

struct FormatCase {
  const char* name;
  double value;
  const char* pattern;
  const char* expected;
};

class StringFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(StringFormatTest, LaysOutByPattern) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(StringFormat(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
}

// The cases expect the following: '0' digits are always written, while '#' digits and the point
// are written only when needed. The integer part grows past the pattern, and halves round away
// from zero. 1.005, whose double lies just below 1.005, still rounds to 1.01. A negative that
// rounds to zero prints no sign. Infinities and NaN print as inf, -inf and nan, and an empty
// pattern rounds to an integer.
const FormatCase kFormatCases[] = {
    {"RadiusBelowOneGetsLeadingZero", 0.0508, "####.0000", "0.0508"},
    {"DiagonalRoundsUp", 0.6508828143807118, "##.0000", "0.6509"},
    {"PlayRoundsUp", 8.397280437292824, "###.00", "8.40"},
    {"NegativeRadius", -1.5842432819903711, "####.0000", "-1.5842"},
    {"WiderThanPattern", 12345.678, "##.00", "12345.68"},
    {"RequiredFractionZeros", 2, "###.00", "2.00"},
    {"Zero", 0, "###.00", "0.00"},
    {"NegativeZero", -0.0, "###.00", "0.00"},
    {"NegativeRoundingToZeroHasNoSign", -0.004, "###.00", "0.00"},
    {"HalfAwayFromZero", 2.5, "#", "3"},
    {"NegativeHalfAwayFromZero", -2.5, "#", "-3"},
    {"ExactBinaryHalf", 0.125, "#.00", "0.13"},
    {"DecimalHalfAsTyped", 1.005, "#.00", "1.01"},
    {"BelowHalf", 0.0049, "#.00", "0.00"},
    {"CarryIntoNewDigit", 9.999, "#.00", "10.00"},
    {"CarryIntoIntegerPart", 0.996, "#.00", "1.00"},
    {"RoundsUpFromBeyondPattern", 0.006, "#.00", "0.01"},
    {"OptionalFractionDigits", 1.5, "#.##", "1.5"},
    {"NoFractionDigitsNoPoint", 1, "#.##", "1"},
    {"RequiredIntegerDigits", 5, "000", "005"},
    {"IntegerPatternRounds", 1234.5, "#", "1235"},
    {"Tiny", 1e-300, "#.00", "0.00"},
    {"LargeShowsAllDigits", 1e20, "#.0", "100000000000000000000.0"},
    {"ExponentFormInput", 2.794e-05, "####.0000", "0.0000"},
    {"Infinity", std::numeric_limits<double>::infinity(), "####.0000", "inf"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "##.0000", "-inf"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "###.00", "nan"},
    {"EmptyPattern", 2.6, "", "3"},
};

// The lambda makes each case's name the test's suffix, so a failure reads as
// Table/StringFormatTest.LaysOutByPattern/Zero.
INSTANTIATE_TEST_SUITE_P(Table, StringFormatTest, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringFormatLargeTest, LargestDoubleShowsAllIntegerDigits) {
  const String text = StringFormat(std::numeric_limits<double>::max(), "####.0000");
  // The largest double has 309 integer digits, and the point with four required fraction digits
  // adds 5 characters. Its first 17 digits are the significant ones.
  EXPECT_EQ(text.size(), 309 + 5);
  EXPECT_TRUE(text.startsWith("17976931348623157")) << text.toStdString();
  EXPECT_TRUE(text.endsWith("0.0000")) << text.toStdString();
}

}  // namespace
}  // namespace fw
