// Pressing "Calculate": by a click or by Return, with the table as the user left it;
// the re-check of the cell edited last and the report appended to the result area.
#include <QApplication>
#include <QTest>

#include "program_fixture.h"
#include "window/calculation/play_calculation.h"

namespace kestrava::testing {
namespace {

// The report block of the table's initial rows.
const QString kInitialBlock = QString::fromUtf8(
    "16  (0.4064 mm)\r\n22  (0.5588 mm)\r\n2  (0.0508 mm)\r\n18.5  (0.4699 mm)\r\n"
    "r = 0.0508 mm  diag = 0.6509 mm   play = 8.40\u00B0\r\n\r\n");

// The block that the calculation makes of these four value texts.
QString BlockFor(const std::array<fw::String, 4>& values, std::int64_t diag) {
  QString block;
  for (const fw::String& piece : CalculatePlay(values, diag).pieces) block += piece;
  return block;
}

using CalculateTest = ProgramTest;

TEST_F(CalculateTest, ClickAppendsTheReportOfTheInitialRows) {
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_EQ(ResultText(), kInitialBlock);
  EXPECT_EQ(BlockFor({"16", "22", "2", "18.5"}, 0), kInitialBlock);
  // The recorded label cell holds no comma: the table stays as it was.
  EXPECT_EQ(Cell(0, 0), "Wire height");
  EXPECT_EQ(Cell(3, 1), "18.5");
  EXPECT_EQ(QApplication::focusWidget(), CalculateButton()) << "the button takes the focus";
}

// Return presses "Calculate" wherever the focus is, except in a cell editor or the
// result area.
class ReturnPressesCalculateTest : public CalculateTest,
                                   public ::testing::WithParamInterface<const char*> {
 protected:
  void FocusOn(const std::string& where) {
    if (where == "Table") {
      ClickCell(1, 0);
    } else if (where == "Selector") {
      ChooseMode(0);
    } else if (where == "TableAfterEdit") {
      EnterValue(0, QStringLiteral("740"));
    } else if (where == "Button") {
      QTest::mouseClick(CalculateButton(), Qt::LeftButton);
      ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }))
          << "the click calculated nothing";
      WaitUntilQueueIsEmpty();
      window->EditField1()->SetText(QString());  // only the focus matters here
    }
  }
};

TEST_P(ReturnPressesCalculateTest, WhenFocusIsOutsideEditors) {
  FocusOn(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(ResultText().isEmpty());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  ASSERT_NE(focus, ResultArea());
  ASSERT_EQ(CellEditor(), nullptr);
  PressOnFocus(Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); })) << "Return calculated nothing";
  WaitUntilQueueIsEmpty();
  const QString values[4] = {Cell(0, 1), Cell(1, 1), Cell(2, 1), Cell(3, 1)};
  EXPECT_EQ(ResultText(), BlockFor({values[0], values[1], values[2], values[3]}, 0))
      << "exactly one block";
}

INSTANTIATE_TEST_SUITE_P(Focus, ReturnPressesCalculateTest,
                         ::testing::Values("Table", "Selector", "TableAfterEdit", "Button"),
                         [](const auto& info) { return std::string(info.param); });

// Nothing in the program clears the default button; should it be cleared, the next change of
// the table's selection makes the button the default again.
TEST_F(CalculateTest, TableChangeMakesTheButtonTheDefaultAgain) {
  window->PushButton1()->SetDefault(false);
  ClickCell(1, 0);
  ASSERT_TRUE(WaitUntil([this] { return Table()->hasFocus(); }));
  ASSERT_EQ(CellEditor(), nullptr);
  EXPECT_TRUE(CalculateButton()->isDefault());
  EXPECT_EQ(window->DefaultButton(), window->PushButton1());
  PressOnFocus(Qt::Key_Return);
  EXPECT_TRUE(WaitUntil([this] { return ResultText() == kInitialBlock; }))
      << "Return calculated nothing";
}

TEST_F(CalculateTest, ReturnInACellEditorOnlyClosesTheEditor) {
  TypeIntoValueCell(1, QStringLiteral("23"));
  LeaveEditor(Leave::kReturn);
  ASSERT_TRUE(WaitUntil([this] { return Cell(1, 1) == "23"; }));
  WaitUntilQueueIsEmpty();
  EXPECT_TRUE(ResultText().isEmpty());
}

TEST_F(CalculateTest, ReturnInTheResultAreaStartsANewLine) {
  QTest::mouseClick(ResultArea()->viewport(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
  QTest::keyClicks(ResultArea(), QStringLiteral("note"));
  PressOnFocus(Qt::Key_Return);
  EXPECT_TRUE(WaitUntil([this] { return ResultText() == "note\r\n"; }));
  WaitUntilQueueIsEmpty();
  EXPECT_EQ(ResultText(), "note\r\n") << "and nothing calculated after it";
}

TEST_F(CalculateTest, UserTextInTheResultAreaStaysInFrontOfTheNewBlock) {
  QTest::mouseClick(ResultArea()->viewport(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
  QTest::keyClicks(ResultArea(), QStringLiteral("before"));
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return ResultText().size() > 6; }));
  EXPECT_EQ(ResultText(), QStringLiteral("before") + kInitialBlock);
}

TEST_F(CalculateTest, TwoPressesAppendTwoBlocks) {
  ClickCalculate();
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return ResultText().size() == 2 * kInitialBlock.size(); }));
  EXPECT_EQ(ResultText(), kInitialBlock + kInitialBlock);
}

TEST_F(CalculateTest, RecheckExaminesTheEditedValueCellNotTheRelabelledLabel) {
  EnterValue(3, QStringLiteral("18,5,"));
  ASSERT_TRUE(WaitUntil([this] { return Cell(3, 1) == "18.5,"; }));
  ChooseMode(1);
  ASSERT_EQ(Cell(2, 0), "Wire diagonal");
  EXPECT_EQ(window->last_changed_cell_row, 3);
  EXPECT_EQ(window->last_changed_cell_col, 1);
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_EQ(Cell(3, 1), "18.5") << "the re-check dropped the trailing comma of (3,1)";
  EXPECT_EQ(Cell(2, 0), "Wire diagonal");
  EXPECT_EQ(ResultText(), BlockFor({"16", "22", "2", "18.5"}, 1));
}

TEST_F(CalculateTest, CommaLeftAfterTheRepairMarksTheCellWithHashes) {
  EnterValue(3, QStringLiteral("1,5,3"));
  ASSERT_TRUE(WaitUntil([this] { return Cell(3, 1) == "1.5,3"; }));
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_EQ(Cell(3, 1), "###");
  const QStringList lines = ResultText().split(QStringLiteral("\r\n"));
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("###"))) << lines[3].toStdString();
  EXPECT_EQ(ResultText(), BlockFor({"16", "22", "2", "###"}, 0));
  // The next press finds "###" and leaves it.
  const QString first = ResultText();
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([&] { return ResultText().size() > first.size(); }));
  EXPECT_EQ(ResultText(), first + first);
}

// Clicking "Calculate" while the editor still holds "1,5" closes the editor first, so
// the comma repair of the table runs before the re-check reads the cell.
TEST_F(CalculateTest, ClickWhileEditingRepairsTheCellBeforeCalculating) {
  TypeIntoValueCell(3, QStringLiteral("1,5"));
  ASSERT_FALSE(HasFatalFailure());
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_EQ(CellEditor(), nullptr);
  EXPECT_EQ(Cell(3, 1), "1.5");
  EXPECT_EQ(ResultText(), BlockFor({"16", "22", "2", "1.5"}, 0));
  EXPECT_FALSE(ResultText().contains(QStringLiteral("###")));
}

TEST_F(CalculateTest, TypedValuesInMillimetresAndMilReachTheReport) {
  EnterValue(0, QStringLiteral("0,4"));
  EnterValue(1, QStringLiteral("0.56"), Leave::kReturn);
  EnterValue(2, QStringLiteral("2"));
  EnterValue(3, QStringLiteral("18,5"));
  ASSERT_TRUE(WaitUntil([this] { return Cell(0, 1) == "0.4" && Cell(3, 1) == "18.5"; }));
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_EQ(ResultText(), BlockFor({"0.4", "0.56", "2", "18.5"}, 0));
}

}  // namespace
}  // namespace kestrava::testing
