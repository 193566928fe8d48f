// Editing the parameter table and switching the mode, as a user does it: clicks on
// cells, typing into the cell editor, leaving it by Tab, Return or a click elsewhere,
// and picking a row from the selector's drop-down list.
#include <QTest>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

struct CommaCase {
  const char* name;
  const char* typed;  // UTF-8
  const char* after;  // the cell's text once its editor has closed
  Leave leave;
};

void PrintTo(const CommaCase& c, std::ostream* os) {
  *os << c.name;
}

class CommaRepairTest : public ProgramTest, public ::testing::WithParamInterface<CommaCase> {};

TEST_P(CommaRepairTest, RepairsTheCellWhenItsEditorCloses) {
  const CommaCase& c = GetParam();
  const QString typed = QString::fromUtf8(c.typed);
  const QString after = QString::fromUtf8(c.after);
  TypeIntoValueCell(3, typed);
  ASSERT_FALSE(HasFatalFailure());
  // Typing records the cell; nothing is repaired while the editor is open.
  EXPECT_EQ(window->last_changed_cell_row, 3);
  EXPECT_EQ(window->last_changed_cell_col, 1);
  LeaveEditor(c.leave);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(WaitUntil([&] { return Cell(3, 1) == after; }))
      << "cell holds \"" << Cell(3, 1).toStdString() << "\"";
  QTest::qWait(20);
  EXPECT_EQ(Cell(3, 1), after) << "repaired only once";
  // The other cells are untouched.
  EXPECT_EQ(Cell(2, 1), "2");
  EXPECT_EQ(Cell(3, 0), "Slot width");
  if (c.leave == Leave::kClickLabelCell) {
    EXPECT_EQ(window->last_changed_cell_row, 0) << "the click on the label cell is recorded";
    EXPECT_EQ(window->last_changed_cell_col, 0);
  } else {
    EXPECT_EQ(window->last_changed_cell_row, 3);
    EXPECT_EQ(window->last_changed_cell_col, 1);
  }
  EXPECT_TRUE(ResultText().isEmpty()) << "leaving a cell calculated";
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CommaRepairTest,
    ::testing::Values(CommaCase{"LeadingCommaBecomesZeroPoint", ",5", "0.5", Leave::kTab},
                      CommaCase{"TrailingCommaIsDropped", "22,", "22", Leave::kTab},
                      CommaCase{"InnerCommaBecomesPoint", "18,5", "18.5", Leave::kReturn},
                      CommaCase{"OnlyFirstCommaPerLeave", "1,5,3", "1.5,3", Leave::kTab},
                      CommaCase{"PositionsCountCharacters", "\xC3\xA9,5", "\xC3\xA9.5",
                                Leave::kTab},
                      CommaCase{"LoneCommaBecomesZeroPoint", ",", "0.", Leave::kReturn},
                      CommaCase{"TwoLeadingCommas", ",,5", "0.,5", Leave::kTab},
                      CommaCase{"PointStays", "18.5", "18.5", Leave::kTab},
                      CommaCase{"EmptyStays", "", "", Leave::kTab},
                      CommaCase{"MilValueStays", "740", "740", Leave::kReturn},
                      CommaCase{"MillimetreValueStays", "0.47", "0.47", Leave::kTab},
                      CommaCase{"RepairedOnClickElsewhere", "18,5", "18.5", Leave::kClickLabelCell},
                      CommaCase{"TextPassesThrough", "abc def", "abc def", Leave::kTab}),
    [](const auto& info) { return std::string(info.param.name); });

using CellEditingTest = ProgramTest;

TEST_F(CellEditingTest, SecondCommaIsRepairedWhenTheEditorClosesAgain) {
  EnterValue(3, QStringLiteral("1,5,3"));
  ASSERT_TRUE(WaitUntil([this] { return Cell(3, 1) == "1.5,3"; }));
  // Opening the editor again and leaving it without typing repairs the next comma.
  ClickCell(3, 1);
  ASSERT_TRUE(WaitUntil([this] { return CellEditor() != nullptr; }));
  EXPECT_EQ(CellEditor()->text(), "1.5,3");
  LeaveEditor(Leave::kTab);
  EXPECT_TRUE(WaitUntil([this] { return Cell(3, 1) == "1.5.3"; })) << Cell(3, 1).toStdString();
}

struct ClickCase {
  const char* name;
  int row;
  int column;
};

class CellClickTest : public ProgramTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(CellClickTest, RecordsTheClickedCell) {
  ClickCell(GetParam().row, GetParam().column);
  EXPECT_TRUE(WaitUntil([this] {
    return window->last_changed_cell_row == GetParam().row &&
           window->last_changed_cell_col == GetParam().column;
  })) << "recorded ("
      << window->last_changed_cell_row << "," << window->last_changed_cell_col << ")";
  // A click changes no text.
  EXPECT_EQ(Cell(2, 0), "Corner radius");
  EXPECT_EQ(Cell(GetParam().row, 1), QStringList({"16", "22", "2", "18.5"})[GetParam().row]);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellClickTest,
                         ::testing::Values(ClickCase{"LabelOfRow2", 2, 0},
                                           ClickCase{"LabelOfRow3", 3, 0},
                                           ClickCase{"ValueOfRow1", 1, 1},
                                           ClickCase{"ValueOfRow0", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellEditingTest, ValueCellOpensAnEditorAndLabelCellDoesNot) {
  ClickCell(1, 0);
  QTest::qWait(20);
  EXPECT_EQ(CellEditor(), nullptr) << "labels are not editable";
  ClickCell(1, 1);
  ASSERT_TRUE(WaitUntil([this] { return CellEditor() != nullptr; }));
  EXPECT_EQ(CellEditor()->text(), "22");
}

TEST_F(CellEditingTest, SwitchingTheModeRelabelsRowTwoAndKeepsItsValue) {
  EnterValue(2, QStringLiteral("0.6"));
  ASSERT_TRUE(WaitUntil([this] { return Cell(2, 1) == "0.6"; }));

  ChooseMode(1);
  EXPECT_EQ(window->diag, 1);
  EXPECT_EQ(Cell(2, 0), "Wire diagonal") << "the table's own label, not the selector's text";
  EXPECT_EQ(Selector()->currentText(), "Diagonal measurement");
  EXPECT_EQ(Cell(2, 1), "0.6");

  // The row already selected, picked again, writes the same label.
  ChooseMode(1);
  EXPECT_EQ(window->diag, 1);
  EXPECT_EQ(Cell(2, 0), "Wire diagonal");

  ChooseMode(0);
  EXPECT_EQ(window->diag, 0);
  EXPECT_EQ(Cell(2, 0), "Corner radius");
  EXPECT_EQ(Selector()->currentText(), "Corner radius");
  EXPECT_EQ(Cell(2, 1), "0.6");
  // The selector is no table cell: the recorded cell stays.
  EXPECT_EQ(window->last_changed_cell_row, 2);
  EXPECT_EQ(window->last_changed_cell_col, 1);
  EXPECT_TRUE(ResultText().isEmpty());
}

}  // namespace
}  // namespace kestrava::testing
