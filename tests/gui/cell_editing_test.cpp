// Editing the parameter table and switching the mode, as a user does it: clicks on
// cells, typing into the cell editor, leaving it by Tab, Return or a click elsewhere,
// and picking a row from the selector's drop-down list.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <string>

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
  WaitUntilQueueIsEmpty();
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
                      CommaCase{"PositionsCountCharactersOutsideTheBasicPlane",
                                "\xF0\x9F\x98\x80,5", "\xF0\x9F\x98\x80.5", Leave::kTab},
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

// Where the text of a cell is drawn: the gaps between the cell's edges and its ink.
struct InkGaps {
  int left = -1;
  int right = -1;
};

InkGaps InkGapsOf(const QImage& image, const QRect& cell) {
  // The grid lines run along the cell's right and bottom edges: keep clear of them.
  constexpr int kMargin = 3;
  const QRect inside = cell.adjusted(kMargin, kMargin, -kMargin, -kMargin);
  int first = -1;
  int last = -1;
  for (int x = inside.left(); x <= inside.right(); ++x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  if (first < 0) return {};
  return {first - cell.left(), cell.right() - last};
}

TEST_F(CellEditingTest, ValueColumnIsEditedInPlaceAndAlignedOnTheDecimalMark) {
  // The settings exactly as the table was given them, for values and labels.
  const fw::Ref<fw::Listbox> listbox = window->ListBox1();
  EXPECT_EQ(listbox->ColumnType(1), fw::Listbox::kTextField);
  EXPECT_EQ(listbox->ColumnAlignment(1), fw::Listbox::kAlignDecimal);
  EXPECT_EQ(listbox->ColumnType(0), fw::Listbox::kDefault);
  EXPECT_EQ(listbox->ColumnAlignment(0), fw::Listbox::kAlignDefault);

  // As drawn: the values stand at their cells' right edge, the labels at their left.
  QAbstractItemView* table = Table();
  const QImage drawn = table->viewport()->grab().toImage();
  for (int row = 0; row < 4; ++row) {
    const InkGaps value = InkGapsOf(drawn, table->visualRect(table->model()->index(row, 1)));
    const InkGaps label = InkGapsOf(drawn, table->visualRect(table->model()->index(row, 0)));
    ASSERT_GE(value.left, 0) << "row " << row << ": no value drawn";
    ASSERT_GE(label.left, 0) << "row " << row << ": no label drawn";
    EXPECT_LT(value.right, value.left) << "row " << row << ": value not at the right edge";
    EXPECT_LT(label.left, label.right) << "row " << row << ": label not at the left edge";
  }

  // A click on a label opens no editor; one on a value opens it over the cell, aligned alike.
  ClickCell(1, 0);
  ASSERT_TRUE(WaitUntil([this] {
    return window->last_changed_cell_row == 1 && window->last_changed_cell_col == 0;
  })) << "the click on the label did not arrive";
  WaitUntilQueueIsEmpty();
  EXPECT_EQ(CellEditor(), nullptr) << "labels are not editable";
  ClickCell(1, 1);
  ASSERT_TRUE(WaitUntil([this] { return CellEditor() != nullptr; }));
  EXPECT_EQ(CellEditor()->text(), "22");
  EXPECT_TRUE(CellEditor()->alignment() & Qt::AlignRight);
}

// A user who reaches a cell by the arrow keys and types into it, never touching the mouse:
// the typing alone records the cell, so the re-check on "Calculate" examines it.
TEST_F(CellEditingTest, TypingIntoACellReachedByKeysRecordsIt) {
  // Into the table by Tab from wherever the focus starts.
  for (int presses = 0; presses < 12 && QApplication::focusWidget() != Table(); ++presses) {
    PressOnFocus(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), Table()) << "Tab never reached the table";
  // To the value cell of row 3 by the arrow keys.
  for (int presses = 0; presses < 12; ++presses) {
    const QModelIndex at = Table()->currentIndex();
    if (at.isValid() && at.row() == 3 && at.column() == 1) break;
    PressOnFocus(at.isValid() && at.column() == 0 ? Qt::Key_Right : Qt::Key_Down);
  }
  ASSERT_EQ(Table()->currentIndex(), Table()->model()->index(3, 1));
  ASSERT_EQ(window->last_changed_cell_row, 0) << "nothing recorded yet";
  ASSERT_EQ(window->last_changed_cell_col, 0);

  // The first key opens the editor and replaces the text; the others follow it there.
  for (const char key : std::string("1,5,3")) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
  }
  ASSERT_NE(CellEditor(), nullptr);
  EXPECT_EQ(CellEditor()->text(), "1,5,3");
  EXPECT_EQ(window->last_changed_cell_row, 3);
  EXPECT_EQ(window->last_changed_cell_col, 1);

  // Return closes the editor, repairing the first comma; Return again calculates, and the
  // re-check marks the cell whose second comma is left.
  PressOnFocus(Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([this] { return CellEditor() == nullptr && Cell(3, 1) == "1.5,3"; }))
      << Cell(3, 1).toStdString();
  PressOnFocus(Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); })) << "Return calculated nothing";
  EXPECT_EQ(Cell(3, 1), "###");
  EXPECT_TRUE(ResultText().split(QStringLiteral("\r\n"))[3].startsWith(QStringLiteral("###")))
      << ResultText().toStdString();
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

// A selector row beyond the two modes: its index is kept as it is, the label stays as the
// last mode left it, and the calculation takes the third row as a corner radius.
TEST_F(CellEditingTest, SelectorRowBeyondTheTwoModesKeepsItsIndexAndTheLabel) {
  window->PopupMenu1()->AddRow(QStringLiteral("Third"));
  window->PopupMenu1()->AddRow(QStringLiteral("Fourth"));
  const struct {
    int mode;
    int beyond;
    const char* label;
  } steps[] = {{0, 2, "Corner radius"}, {1, 3, "Wire diagonal"}};
  for (const auto& step : steps) {
    ChooseMode(step.mode);
    ASSERT_EQ(Cell(2, 0), step.label);
    ChooseMode(step.beyond);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(window->diag, step.beyond);
    EXPECT_EQ(Cell(2, 0), step.label) << "after mode " << step.mode;
    EXPECT_EQ(Cell(2, 1), "2");
  }
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_TRUE(ResultText().contains(QStringLiteral("2  (0.0508 mm)\r\n")))
      << "the corner radius 2 in mil: " << ResultText().toStdString();
  EXPECT_TRUE(ResultText().contains(QString::fromUtf8("r = 0.0508 mm  diag = 0.6509 mm")));
}

}  // namespace
}  // namespace kestrava::testing
