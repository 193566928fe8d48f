/*
 * Tests CalculatePlay, which reads four row texts and a mode flag into the numbers of
 * PlayCalculation, an outcome, and a report made of pieces. Texts are read as leading numbers, and
 * non-numbers as 0. A value above its threshold (2, or 0.001 for the third row in radius mode) is
 * multiplied by 0.0254 and gets an extra millimetre piece, and diag 1 alone selects diagonal mode.
 * The value tables compare exact doubles, the boundary table pins each strict comparison, and the
 * piece tables pin the report's layout.
 */
#include "window/calculation/play_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kestrava {
namespace {

using fw::String;
using Rows = std::array<String, 4>;

constexpr double kInf = std::numeric_limits<double>::infinity();
// Every row and the outcome line end with CR LF.
const String kLineEnd = "\r\n";
// Each value exceeds its threshold, so each is converted: 16 × 0.0254 = 0.4064, 22 gives 0.5588, 2
// gives 0.0508 and 18.5 gives 0.4699.
const Rows kInitialRows = {"16", "22", "2", "18.5"};

String Joined(const std::vector<String>& pieces) {
  String text;
  for (const String& piece : pieces) text += piece;
  return text;
}

// Expected numbers of one calculation, compared exactly; NaN expects a number that was not
// computed or came out as NaN. Numbers not listed are left unchecked.
struct ValuesCase {
  const char* name;
  Rows rows;
  // Only 1 selects diagonal mode; PlayModeTest checks the other values.
  int64_t diag;
  PlayOutcome outcome;
  // Member pointers let a case list only the numbers it checks, in any order.
  std::vector<std::pair<double PlayCalculation::*, double>> values;
};

struct NamedMember {
  const char* name;
  double PlayCalculation::*member;
};

// Used only to name a failing member; a member missing from this list prints as "?".
const NamedMember kMembers[] = {
    {"H", &PlayCalculation::H},   {"B", &PlayCalculation::B},   {"T", &PlayCalculation::T},
    {"S", &PlayCalculation::S},   {"R", &PlayCalculation::R},   {"W", &PlayCalculation::W},
    {"C", &PlayCalculation::C},   {"U", &PlayCalculation::U},   {"V", &PlayCalculation::V},
    {"P", &PlayCalculation::P},   {"Q", &PlayCalculation::Q},   {"E0", &PlayCalculation::E0},
    {"E1", &PlayCalculation::E1}, {"E2", &PlayCalculation::E2}, {"R1", &PlayCalculation::R1},
    {"R2", &PlayCalculation::R2}, {"R3", &PlayCalculation::R3},
};

class PlayValuesTest : public testing::TestWithParam<ValuesCase> {};

TEST_P(PlayValuesTest, GivesExactNumbers) {
  const ValuesCase& c = GetParam();
  const PlayCalculation result = CalculatePlay(c.rows, c.diag);
  EXPECT_EQ(result.outcome, c.outcome);
  for (const auto& [member, expected] : c.values) {
    const char* name = "?";
    for (const NamedMember& m : kMembers) {
      if (m.member == member) name = m.name;
    }
    // NaN never equals itself, so it is checked with isnan instead of EXPECT_EQ.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(result.*member)) << name << " = " << result.*member;
    } else {
      // Exact equality: the expected numbers are the doubles the calculation gives, so reordering
      // its arithmetic can change the last bits and fail these cases.
      EXPECT_EQ(result.*member, expected) << name;
    }
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using C = PlayCalculation;

// In radius mode E0, R1 and R3 stay NaN, and W is twice R. In diagonal mode E0 is the root of H² +
// B², so 0.4064 and 0.5588 give 0.6909547…, and R is derived through R1 to R3; with T = 2 mm left
// unconverted, R comes out negative. When B is at most 10% above H, Q = C + W, as in
// 0.4493718727290349 + 0.1016 = 0.5509718727290349. A slot not above H cannot be inserted and
// leaves U NaN, a wide slot that rotates leaves V, P and Q NaN, and 1e400 reads as infinity.
const ValuesCase kValuesCases[] = {
    {"InitialRowsRadiusMode",
     kInitialRows,
     0,
     PlayOutcome::kPlayAngle,
     {{&C::H, 0.4064},
      {&C::B, 0.5588},
      {&C::R, 0.0508},
      {&C::S, 0.4699},
      {&C::W, 0.1016},
      {&C::C, 0.5494860143807119},
      {&C::U, 0.6702627371054852},
      {&C::V, 0.5547001962252291},
      {&C::P, 8.397280437292824},
      {&C::Q, 0.6508828143807118},
      {&C::E0, kNaN},
      {&C::R1, kNaN},
      {&C::R3, kNaN}}},
    {"DiagonalModeWithDiagonalInMil",
     {"16", "22", "27", "18.5"},
     1,
     PlayOutcome::kPlayAngle,
     {{&C::T, 0.6858},
      {&C::E0, 0.6909547018437605},
      {&C::R1, 0.006222276487560817},
      {&C::R2, 0.006488993178609272},
      {&C::R3, 0.006500735846097399},
      {&C::R, 0.006481233638559107},
      {&C::W, 0.012962467277118214},
      {&C::C, 0.6728534047503004},
      {&C::U, 0.67910413991656},
      {&C::V, 0.5847299425777427},
      {&C::P, 6.98976444921689},
      {&C::Q, 0.6857899470928644}}},
    {"DiagonalModeInitialRowsGiveNegativeRadius",
     kInitialRows,
     1,
     PlayOutcome::kPlayAngle,
     {{&C::T, 2},
      {&C::E0, 0.6909547018437605},
      {&C::R, -1.5842432819903711},
      {&C::P, 0.9842779499432825},
      {&C::Q, 2.0023909574788337}}},
    {"BreadthNotTenPercentAboveHeightAddsWholeDoubleRadius",
     {"16", "17", "2", "18.5"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::B, 17 * 0.0254},
      {&C::R, 0.0508},
      {&C::W, 0.1016},
      {&C::C, 0.4493718727290349},
      {&C::U, 0.8195884574691212},
      {&C::V, 0.6782801027330658},
      {&C::P, 12.33423057187675},
      {&C::Q, 0.5509718727290349}}},
    {"BreadthNotTenPercentAboveHeightKeepsDerivedRadius",
     {"16", "17", "21", "18.5"},
     1,
     PlayOutcome::kPlayAngle,
     {{&C::T, 21 * 0.0254},
      {&C::E0, 0.5929689705203806},
      {&C::R1, 0.07190611909121813},
      {&C::R2, 0.07207753348098594},
      {&C::R3, 0.07207815605275837},
      {&C::R, 0.07207815605275837},
      {&C::C, 0.38924368077855553},
      {&C::P, 14.4550304951718},
      {&C::Q, 0.5333999928840722}}},
    {"SlotEqualToHeightCannotBeInserted",
     {"16", "22", "2", "16"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::S, 0.4064}, {&C::U, kNaN}, {&C::V, kNaN}, {&C::P, kNaN}, {&C::Q, kNaN}}},
    {"WideSlotRotates",
     {"16", "22", "2", "26"},
     0,
     PlayOutcome::kRotates,
     {{&C::U, 1.0169503597462535}, {&C::V, kNaN}, {&C::P, kNaN}, {&C::Q, kNaN}}},
    {"UnitsDecidedValueByValue",
     {"2", "3", "0.001", "2.5"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::H, 2}, {&C::R, 0.001}, {&C::S, 2.5 * 0.0254}}},
    {"RadiusHalfTheSquareRotatesInWiderSlot",
     {"40", "40", "20", "41"},
     0,
     PlayOutcome::kRotates,
     {{&C::H, 1.016}, {&C::B, 1.016}, {&C::W, 1.016}, {&C::C, 0}, {&C::U, kInf}}},
    {"RadiusHalfTheSquareCannotBeInsertedInEqualSlot",
     {"40", "40", "20", "40"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::C, 0}, {&C::U, kNaN}}},
    {"InfiniteRadiusGivesNaNPlay",
     {"16", "22", "1e400", "18.5"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::R, kInf}, {&C::C, kInf}, {&C::U, kNaN}, {&C::V, kNaN}, {&C::P, kNaN}, {&C::Q, kInf}}},
    {"InfiniteHeightCannotBeInserted",
     {"1e400", "22", "2", "18.5"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::H, kInf}, {&C::U, kNaN}}},
    {"InfiniteSlotRotates",
     {"16", "22", "2", "1e400"},
     0,
     PlayOutcome::kRotates,
     {{&C::S, kInf}, {&C::U, kInf}}},
    {"InfiniteValuesGiveNaNRadius",
     {"1e400", "1e400", "1e400", "1e400"},
     1,
     PlayOutcome::kCannotBeInserted,
     {{&C::H, kInf}, {&C::R1, kNaN}, {&C::R, kNaN}, {&C::C, kNaN}, {&C::U, kNaN}}},
    {"NoNumbersAreZeroMillimetres",
     {"", "abc", "###", "nan"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::H, 0}, {&C::B, 0}, {&C::R, 0}, {&C::S, 0}, {&C::W, 0}, {&C::C, 0}}},
};

// Case names come from the name field; the prefix Table keeps them apart from the AtComparison
// instantiation of the same test.
INSTANTIATE_TEST_SUITE_P(Table, PlayValuesTest, testing::ValuesIn(kValuesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every comparison of the calculation is a strict greater-than: a value equal to its
// threshold takes the lower branch, and the next double above it the upper one. Each pair
// uses numbers that meet the threshold exactly in double arithmetic.
const ValuesCase kBoundaryCases[] = {
    {"MilThresholdsKeepMillimetres",
     {"2", "2", "0.001", "2"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::H, 2}, {&C::B, 2}, {&C::R, 0.001}, {&C::S, 2}}},
    {"JustAboveMilThresholdsIsMil",
     {"2.0000000000000004", "2.0000000000000004", "0.0010000000000000002", "2.0000000000000004"},
     0,
     PlayOutcome::kCannotBeInserted,
     {{&C::H, 2.0000000000000004 * 0.0254},
      {&C::B, 2.0000000000000004 * 0.0254},
      {&C::R, 0.0010000000000000002 * 0.0254},
      {&C::S, 2.0000000000000004 * 0.0254}}},
    {"DiagonalAtMilThresholdKeepsMillimetres",
     {"16", "22", "2", "18.5"},
     1,
     PlayOutcome::kPlayAngle,
     {{&C::T, 2}}},
    {"DiagonalJustAboveMilThresholdIsMil",
     {"16", "22", "2.0000000000000004", "18.5"},
     1,
     PlayOutcome::kPlayAngle,
     {{&C::T, 2.0000000000000004 * 0.0254}}},
    // 1 x 1.1 is exactly the double read from "1.1".
    {"BreadthExactlyTenPercentAboveHeightAddsWholeDoubleRadius",
     {"1", "1.1", "0.001", "1.2"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::W, 0.002}, {&C::C, 1.4837816550961938}, {&C::Q, 1.4857816550961938}}},
    {"BreadthJustAboveTenPercentAddsReducedDoubleRadius",
     {"1", "1.1000000000000003", "0.001", "1.2"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::W, 0.002}, {&C::C, 1.483781655096194}, {&C::Q, 1.485777655096194}}},
    {"BreadthExactlyTenPercentAboveHeightKeepsDerivedRadius",
     {"1", "1.1", "1.48", "1.2"},
     1,
     PlayOutcome::kPlayAngle,
     {{&C::R3, 0.008006623300773646}, {&C::R, 0.008006623300773646}}},
    {"BreadthJustAboveTenPercentReducesDerivedRadius",
     {"1", "1.1000000000000003", "1.48", "1.2"},
     1,
     PlayOutcome::kPlayAngle,
     {{&C::R3, 0.008006623300773914}, {&C::R, 0.007982603430871591}}},
    {"SlotJustAboveHeightCanBeInserted",
     {"1", "1.1", "0.001", "1.0000000000000002"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::U, 0.6726057008268509}, {&C::V, 0.6726057008268508}}},
    // 0.75 by 1 has the diagonal 1.25 exactly: a slot of 1.25 gives U = 1.
    {"FirstArgumentOneGivesPlayAngle",
     {"0.75", "1", "0", "1.25"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::C, 1.25}, {&C::U, 1}, {&C::V, 0.6}, {&C::P, 53.13011340756221}}},
    {"FirstArgumentJustAboveOneRotates",
     {"0.75", "1", "0", "1.2500000000000002"},
     0,
     PlayOutcome::kRotates,
     {{&C::U, 1.0000000000000002}, {&C::V, kNaN}}},
    // V cannot exceed U, so V = 1 needs U = 1 too: a breadth equal to W and a height and slot
    // width that W rounds into the same distance.
    {"BothArgumentsOneGivePlayAngle",
     {"1", "-1e20", "-5e19", "1.5"},
     0,
     PlayOutcome::kPlayAngle,
     {{&C::W, -1e20}, {&C::C, 1e20}, {&C::U, 1}, {&C::V, 1}, {&C::P, 0}, {&C::Q, 0}}},
};

// These cases cover the mil thresholds 2 and 0.001, the 10% breadth rule, the slot against H, and
// U against 1. In the 10% pair W stays 0.002, while Q drops from C + 0.002 to C + 0.001996. With
// diag 1 the same step makes R fall below R3 instead of equalling it.
INSTANTIATE_TEST_SUITE_P(AtComparison, PlayValuesTest, testing::ValuesIn(kBoundaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole report blocks, piece by piece.
struct PiecesCase {
  const char* name;
  Rows rows;
  int64_t diag;
  std::vector<String> pieces;
};

class PlayPiecesTest : public testing::TestWithParam<PiecesCase> {};

TEST_P(PlayPiecesTest, GivesTheBlockPieceByPiece) {
  const PiecesCase& c = GetParam();
  // The whole vector is compared, so splitting or merging pieces fails even when the joined text
  // is the same.
  EXPECT_EQ(CalculatePlay(c.rows, c.diag).pieces, c.pieces);
}

// Each row gives its text, then a "  (x mm)" piece only when the value is converted, then a line
// end. The last piece is the outcome line: r is R to four places, diag is Q to four places and
// play is P to two places, so 8.397280… shows as 8.40.
const PiecesCase kPiecesCases[] = {
    {"InitialRowsInRadiusMode",
     kInitialRows,
     0,
     {"16", "  (0.4064 mm)", kLineEnd, "22", "  (0.5588 mm)", kLineEnd, "2", "  (0.0508 mm)",
      kLineEnd, "18.5", "  (0.4699 mm)", kLineEnd,
      QString::fromUtf8("r = 0.0508 mm  diag = 0.6509 mm   play = 8.40\u00B0\r\n\r\n")}},
    // The third line shows the entered diagonal, never the derived radius.
    {"DiagonalLineShowsEnteredDiagonalNotRadius",
     {"16", "22", "27", "18.5"},
     1,
     {"16", "  (0.4064 mm)", kLineEnd, "22", "  (0.5588 mm)", kLineEnd, "27", "  (0.6858 mm)",
      kLineEnd, "18.5", "  (0.4699 mm)", kLineEnd,
      QString::fromUtf8("r = 0.0065 mm  diag = 0.6858 mm   play = 6.99\u00B0\r\n\r\n")}},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayPiecesTest, testing::ValuesIn(kPiecesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayReportTest, NegativeDerivedRadiusIsReportedUnchanged) {
  const PlayCalculation result = CalculatePlay(kInitialRows, 1);
  // T = 2 is not above its threshold, so the third row has no millimetre piece, and the negative R
  // prints with its sign.
  EXPECT_EQ(Joined(result.pieces),
            QString::fromUtf8("16  (0.4064 mm)\r\n22  (0.5588 mm)\r\n2\r\n18.5  (0.4699 mm)\r\n"
                              "r = -1.5842 mm  diag = 2.0024 mm   play = 0.98\u00B0\r\n\r\n"));
}

// The outcome line, the block's last piece, ends the block with an empty line.
struct OutcomeLineCase {
  const char* name;
  Rows rows;
  int64_t diag;
  const char* line;  // UTF-8
};

class PlayOutcomeLineTest : public testing::TestWithParam<OutcomeLineCase> {};

TEST_P(PlayOutcomeLineTest, EndsTheBlock) {
  const OutcomeLineCase& c = GetParam();
  // For the rotating and cannot-be-inserted outcomes the line carries no r, diag or play values.
  EXPECT_EQ(CalculatePlay(c.rows, c.diag).pieces.back(), QString::fromUtf8(c.line));
}

// 1e400 reads as infinity; the infinite R and Q print as inf and the NaN P prints as nan.
const OutcomeLineCase kOutcomeLineCases[] = {
    {"CannotBeInserted", {"16", "22", "2", "16"}, 0, "  wire cannot be inserted....\r\n\r\n"},
    {"Rotates", {"16", "22", "2", "26"}, 0, "  wire rotates....\r\n\r\n"},
    {"PlayWithBreadthNotTenPercentAboveHeight",
     {"16", "17", "2", "18.5"},
     0,
     "r = 0.0508 mm  diag = 0.5510 mm   play = 12.33\u00B0\r\n\r\n"},
    {"NonNumbersShowAsNumberText",
     {"16", "22", "1e400", "18.5"},
     0,
     "r = inf mm  diag = inf mm   play = nan\u00B0\r\n\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayOutcomeLineTest, testing::ValuesIn(kOutcomeLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayReportTest, InfiniteValueShowsAsNumberText) {
  // Index 1 is the first row's millimetre piece: 1e400 overflows to infinity, which is above 2 and
  // so is converted.
  EXPECT_EQ(CalculatePlay({"1e400", "22", "2", "18.5"}, 0).pieces[1], "  (inf mm)");
}

TEST(PlayReportTest, SmallRadiusInMilGetsExponentForm) {
  const PlayCalculation result = CalculatePlay({"16", "22", "0.0011", "18.5"}, 0);
  // Index 7 is the third row's millimetre piece, because each of the first two rows gives three
  // pieces; 0.0011 is above 0.001, and 0.0011 × 0.0254 = 2.794e-05 is printed in exponent form.
  EXPECT_EQ(result.pieces[7], "  (2.794e-05 mm)");
}

TEST(PlayReportTest, ValueTextsAreCopiedUnchanged) {
  const String emoji = QString::fromUtf8("\xF0\x9F\x98\x80 12");
  const String long_text = "7" + String(1'000'000, QChar(u'x'));
  // Only leading numbers are read. "###" and the emoji text give 0 and no millimetre piece, while
  // the long text reads as 7, giving 7 × 0.0254 = 0.1778. Each text is still written out in full.
  const PlayCalculation result = CalculatePlay({"###", emoji, long_text, " +18.5e0 mil"}, 0);
  EXPECT_EQ(result.pieces[0], "###");
  EXPECT_EQ(result.pieces[1], kLineEnd);
  EXPECT_EQ(result.pieces[2], emoji);
  EXPECT_EQ(result.pieces[4], long_text);
  EXPECT_EQ(result.pieces[5], "  (0.1778 mm)");
  EXPECT_EQ(result.pieces[7], " +18.5e0 mil");
  EXPECT_EQ(result.H, 0);
  EXPECT_EQ(result.B, 0);
}

struct PieceCountCase {
  const char* name;
  Rows rows;
  int64_t diag;
  size_t count;
};

class PlayPieceCountTest : public testing::TestWithParam<PieceCountCase> {};

TEST_P(PlayPieceCountTest, OnePiecePerWrite) {
  const PieceCountCase& c = GetParam();
  const PlayCalculation result = CalculatePlay(c.rows, c.diag);
  EXPECT_EQ(result.pieces.size(), c.count);
}

// Four texts, four line ends and the outcome line make 9, and each converted value adds one piece.
// Negative values never exceed their thresholds, and in diagonal mode T = 2 stays unconverted
// while 2.0001 is converted.
const PieceCountCase kPieceCountCases[] = {
    {"NothingConverted", {"2", "2", "0.001", "2"}, 0, 9},
    {"OnlyHeightConverted", {"2.5", "2", "0.001", "2"}, 0, 10},
    {"HeightAndRadiusConverted", {"3", "2", "0.0011", "2"}, 0, 11},
    {"AllButSlotConverted", {"3", "3", "2", "2"}, 0, 12},
    {"AllConverted", {"16", "22", "2", "18.5"}, 0, 13},
    {"DiagonalAtThresholdNotConverted", {"16", "22", "2", "18.5"}, 1, 12},
    {"DiagonalAboveThresholdConverted", {"16", "22", "2.0001", "18.5"}, 1, 13},
    {"NegativeValuesNotConverted", {"-16", "-22", "-2", "-18.5"}, 0, 9},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayPieceCountTest, testing::ValuesIn(kPieceCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayModeTest, EveryDiagOtherThanOneIsRadiusMode) {
  const PlayCalculation radius_mode = CalculatePlay(kInitialRows, 0);
  // The int64 extremes make sure that no value other than exactly 1 is taken as diagonal mode,
  // even at the ends of the range.
  for (const int64_t diag : {int64_t{2}, int64_t{-1}, std::numeric_limits<int64_t>::max(),
                             std::numeric_limits<int64_t>::min()}) {
    const PlayCalculation result = CalculatePlay(kInitialRows, diag);
    EXPECT_EQ(result.pieces, radius_mode.pieces) << "diag " << diag;
    EXPECT_EQ(result.R, radius_mode.R) << "diag " << diag;
    EXPECT_TRUE(std::isnan(result.E0)) << "diag " << diag;
  }
  // Without this check the loop could pass even if diag 1 were ignored as well.
  EXPECT_NE(CalculatePlay(kInitialRows, 1).R, radius_mode.R);
}

}  // namespace
}  // namespace kestrava
