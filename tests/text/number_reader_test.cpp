/*
 * Checks StringVal, which reads the decimal number at the start of a text and ignores what
 * follows. The checks run through a table of cases and through tests on texts a million characters
 * long.
 */
#include "framework/text/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace fw {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
  const char* name;
  const char* text;  // UTF-8
  double expected;
};

class StringValTest : public testing::TestWithParam<ReadCase> {};

TEST_P(StringValTest, ReadsLeadingDecimalNumber) {
  const ReadCase& c = GetParam();
  const double value = StringVal(QString::fromUtf8(c.text));
  EXPECT_EQ(value, c.expected) << "text: " << c.text;
  // EXPECT_EQ finds -0.0 equal to 0.0, so the sign bit is compared on its own. This is what tells
  // NegativeZero and NegativeUnderflow apart from their positive forms.
  EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "text: " << c.text;
}

// The table expects leading blanks and one sign to be skipped, and the number to stop at the first
// character that cannot continue it. A text that does not start with a number gives 0, as hex,
// inf, nan and non-ASCII digits do. Results beyond the double range give signed infinity or signed
// zero. Range is judged on the scaled value: 0.01e311 overflows while 0.001e311 is 1e308.
const ReadCase kReadCases[] = {
    {"Integer", "16", 16},
    {"Fraction", "18.5", 18.5},
    {"ShortestTextOfDouble", "0.1", 0.1},
    {"LeadingBlanks", "   18.5", 18.5},
    {"LeadingTab", "\t7", 7},
    {"PlusSign", "+3", 3},
    {"MinusSign", "-3", -3},
    {"UnicodeMinusSign",
     "\xE2\x88\x92"
     "3",
     -3},
    {"NegativeZero", "-0", -0.0},
    {"BlanksThenSign", "  -2.5", -2.5},
    {"Exponent", "1e3", 1000},
    {"ExponentUpperCasePlus", "1E+3", 1000},
    {"NegativeExponent", "25e-1", 2.5},
    {"UnicodeMinusInExponent",
     "25e\xE2\x88\x92"
     "1",
     2.5},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5},
    {"TrailingText", "2.5mm", 2.5},
    {"ExponentWithoutDigits", "1e", 1},
    {"ExponentSignWithoutDigits", "1e+x", 1},
    {"SecondPoint", "1.5.5", 1.5},
    {"CommaEndsNumber", "1,5", 1},
    {"BlankEndsNumber", "1 5", 1},
    {"HexIsNotRead", "0x10", 0},
    {"Empty", "", 0},
    {"OnlyBlanks", "   ", 0},
    {"Hashes", "###", 0},
    {"Letters", "abc", 0},
    {"LonePoint", ".", 0},
    {"LoneSign", "-", 0},
    {"SignThenPoint", "-.", 0},
    {"TwoSigns", "+-5", 0},
    {"BlankAfterSign", "- 5", 0},
    {"Infinity", "inf", 0},
    {"NegativeInfinityWord", "-inf", 0},
    {"NotANumber", "nan", 0},
    {"ArabicIndicDigits", "\xD9\xA1\xD9\xA2", 0},
    {"FullwidthDigits", "\xEF\xBC\x91", 0},
    {"Overflow", "1e400", kInf},
    {"NegativeOverflow", "-1e400", -kInf},
    {"HugeExponentOverflow", "1e99999999999999999999999", kInf},
    {"Underflow", "1e-400", 0},
    {"NegativeUnderflow", "-1e-400", -0.0},
    {"HugeExponentUnderflow", "1e-99999999999999999999999", 0},
    {"ZeroWithHugeExponent", "0e99999999999999999999999", 0},
    {"SmallestSubnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
    {"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
    {"JustAboveLargestDouble", "1.8e308", kInf},
    {"FractionOverflow", "0.01e311", kInf},
    {"FractionJustInRange", "0.001e311", 1e308},
};

INSTANTIATE_TEST_SUITE_P(Table, StringValTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A million nines exceed the double range, so the result is infinity carrying the text's sign.
TEST(StringValLongTextTest, MillionDigitsOverflow) {
  EXPECT_EQ(StringVal(String(1'000'000, QChar(u'9'))), kInf);
  EXPECT_EQ(StringVal("-" + String(1'000'000, QChar(u'9'))), -kInf);
}

// The lone 1 lies a million places after the point, far below the smallest subnormal. The result
// underflows to zero and keeps the minus sign.
TEST(StringValLongTextTest, MillionFractionZerosUnderflow) {
  const double value = StringVal("-0." + String(1'000'000, QChar(u'0')) + "1");
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(std::signbit(value));
}

TEST(StringValLongTextTest, LongDigitRowsAreRoundedCorrectly) {
  // 0.000...01e400 with 400 zeros after the point is 0.1.
  EXPECT_EQ(StringVal("0." + String(400, QChar(u'0')) + "1e400"), 0.1);
  // Digits far beyond double precision must not change the nearest double.
  EXPECT_EQ(StringVal("18.5" + String(1'000'000, QChar(u'0')) + "1"), 18.5);
  // Leading zeros, however many, add nothing: a million of them before 16 still read as 16.
  EXPECT_EQ(StringVal(String(1'000'000, QChar(u'0')) + "16"), 16);
}

// The number ends at the first x, and a text of only blanks reads as 0 however long it is.
TEST(StringValLongTextTest, LongTextAfterNumberIsIgnored) {
  EXPECT_EQ(StringVal("2.5" + String(1'000'000, QChar(u'x'))), 2.5);
  EXPECT_EQ(StringVal(String(1'000'000, QChar(u' '))), 0);
}

}  // namespace
}  // namespace fw
