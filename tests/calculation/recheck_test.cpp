/*
 * Table tests for RecheckCellText. A leading or trailing first comma is repaired in place with no
 * repaint. An inner first comma replaces the whole cell with "###" and asks for a repaint. Text
 * without a comma gets no replacement.
 */
#include "window/calculation/recheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrava {
namespace {

struct RecheckCase {
  const char* name;
  const char* before;  // UTF-8
  // none: the cell text is left as it is.
  std::optional<const char*> after;
  bool repaint;
};

class RecheckCellTextTest : public testing::TestWithParam<RecheckCase> {};

TEST_P(RecheckCellTextTest, RepairsFirstComma) {
  const RecheckCase& c = GetParam();
  const RecheckResult result = RecheckCellText(QString::fromUtf8(c.before));
  // Asserted first, so an empty replacement is never dereferenced.
  ASSERT_EQ(result.replacement.has_value(), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(*result.replacement, QString::fromUtf8(*c.after));
  }
  EXPECT_EQ(result.repaint, c.repaint);
}

// "1,5," shows that the first comma decides: it is inner, so the trailing comma is never repaired.
// "###" has no comma of its own, so a marked cell stays marked.
const RecheckCase kRecheckCases[] = {
    {"EmptyStays", "", std::nullopt, false},
    {"NoCommaStays", "12", std::nullopt, false},
    {"PointStays", "1.5", std::nullopt, false},
    {"LeadingCommaBecomesZeroPoint", ",5", "0.5", false},
    {"TrailingCommaIsDropped", "5,", "5", false},
    {"LoneCommaBecomesZeroPoint", ",", "0.", false},
    {"OnlyFirstCommaDecides", ",5,", "0.5,", false},
    {"InnerCommaMarksCell", "1,5", "###", true},
    {"InnerCommaBeforeTrailingComma", "1,5,", "###", true},
    {"TrailingCommaAfterAccent", "\xC3\xA9,", "\xC3\xA9", false},
    {"TrailingCommaAfterEmoji", "\xF0\x9F\x98\x80,", "\xF0\x9F\x98\x80", false},
    {"LeadingCommaBeforeEmoji", ",\xF0\x9F\x98\x80", "0.\xF0\x9F\x98\x80", false},
    {"InnerCommaAfterEmoji", "\xF0\x9F\x98\x80,5", "###", true},
    {"HashesStay", "###", std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Table, RecheckCellTextTest, testing::ValuesIn(kRecheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecheckCellTextLongTest, RepairsTrailingCommaOfLongText) {
  const fw::String digits(1'000'000, QChar(u'1'));
  const RecheckResult trailing = RecheckCellText(digits + ",");
  ASSERT_TRUE(trailing.replacement.has_value());
  EXPECT_EQ(*trailing.replacement, digits);
  EXPECT_FALSE(trailing.repaint);
  // The same million digits with an inner comma are marked for repaint instead.
  EXPECT_TRUE(RecheckCellText(digits + ",1").repaint);
}

}  // namespace
}  // namespace kestrava
