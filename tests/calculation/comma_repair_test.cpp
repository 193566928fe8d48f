/*
 * Table tests for RepairFirstComma. Text without a comma yields nothing to write. Otherwise only
 * the first comma changes: it becomes "0." when it leads, is dropped when it ends the text, and
 * becomes a point anywhere else, while everything after it is copied as it was.
 */
#include "window/calculation/comma_repair.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrava {
namespace {

struct RepairCase {
  const char* name;
  const char* before;                // UTF-8
  // none: RepairFirstComma returns no value.
  std::optional<const char*> after;  // none: nothing is written
};

class RepairFirstCommaTest : public testing::TestWithParam<RepairCase> {};

TEST_P(RepairFirstCommaTest, RepairsOnlyTheFirstComma) {
  const RepairCase& c = GetParam();
  const std::optional<fw::String> repaired = RepairFirstComma(QString::fromUtf8(c.before));
  // Asserted first, so an unexpected empty result stops the test before it is dereferenced.
  ASSERT_EQ(repaired.has_value(), c.after.has_value());
  if (c.after) {
    EXPECT_EQ(*repaired, QString::fromUtf8(*c.after));
  }
}

// Leading or trailing is judged from the first comma alone: in "5,," it is followed by another
// comma and so becomes a point. The accent and emoji rows put characters of several bytes beside
// the comma.
const RepairCase kRepairCases[] = {
    {"EmptyIsNotWritten", "", std::nullopt},
    {"PointIsNotWritten", "18.5", std::nullopt},
    {"LoneCommaBecomesZeroPoint", ",", "0."},
    {"LeadingCommaBecomesZeroPoint", ",5", "0.5"},
    {"TrailingCommaIsDropped", "22,", "22"},
    {"InnerCommaBecomesPoint", "18,5", "18.5"},
    {"OnlyFirstOfThreeParts", "1,5,3", "1.5,3"},
    {"LeadingBeforeTrailing", ",5,", "0.5,"},
    {"TwoLeadingCommas", ",,5", "0.,5"},
    {"TwoTrailingCommas", "5,,", "5.,"},
    {"SecondDecimalMarkPassesThrough", "1.5,3", "1.5.3"},
    {"BlanksAndLettersPassThrough", " a,b ", " a.b "},
    {"AccentCountsAsOneCharacter", "\xC3\xA9,5", "\xC3\xA9.5"},
    {"EmojiBeforeInnerComma", "\xF0\x9F\x98\x80,5", "\xF0\x9F\x98\x80.5"},
    {"EmojiBeforeTrailingComma", "\xF0\x9F\x98\x80,", "\xF0\x9F\x98\x80"},
    {"EmojiAfterLeadingComma", ",\xF0\x9F\x98\x80", "0.\xF0\x9F\x98\x80"},
    {"EmojisAroundInnerComma", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80,\xF0\x9F\x98\x80",
     "\xF0\x9F\x98\x80\xF0\x9F\x98\x80.\xF0\x9F\x98\x80"},
};

INSTANTIATE_TEST_SUITE_P(Table, RepairFirstCommaTest, testing::ValuesIn(kRepairCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava
