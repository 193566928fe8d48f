#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

class LongSession : public ProgramTest {
 protected:
  // Replaces the value cell's text as a user does with a long text: opens the editor,
  // selects all, pastes, and leaves the cell with Return.
  void PasteIntoValueCell(int row, const QString& text) {
    ClickCell(row, 1);
    ASSERT_TRUE(WaitUntil([this] { return CellEditor() != nullptr; })) << "no editor opened";
    QGuiApplication::clipboard()->setText(text);
    PressOnFocus(Qt::Key_A, Qt::ControlModifier);
    PressOnFocus(Qt::Key_V, Qt::ControlModifier);
    LeaveEditor(Leave::kReturn);
  }

  // Switches the mode from the keyboard: the drop-down list would need timed clicks,
  // which a machine busy with a megabyte report may miss.
  void SwitchModeByKey(int mode) {
    Selector()->setFocus();
    QTest::keyClick(Selector(), mode == 1 ? Qt::Key_Down : Qt::Key_Up);
  }

  qsizetype Blocks() const { return ResultText().count(QStringLiteral("\r\n\r\n")); }
};

TEST_F(LongSession, TenThousandPressesEachAppendOneBlock) {
  constexpr int kPresses = 10000;
  for (int press = 0; press < kPresses; ++press) window->PushButton1()->Push();
  EXPECT_EQ(Blocks(), kPresses);
  EXPECT_TRUE(ResultText().endsWith(
      QStringLiteral("r = 0.0508 mm  diag = 0.6509 mm   play = 8.40\u00b0\r\n\r\n")));
  EXPECT_GE(window->EditField1()->ScrollPosition(), 1000);
}

TEST_F(LongSession, BadInputsInEveryCellStillAppendABlockPerPress) {
  const std::pair<const char*, QString> inputs[] = {
      {"megabyte of digits", QString(1 << 20, QLatin1Char('7'))},
      {"huge exponent", QStringLiteral("1e400")},
      {"negative zero", QStringLiteral("-0")},
      {"nan", QStringLiteral("nan")},
      {"inf", QStringLiteral("inf")},
      {"letters", QStringLiteral("abc")},
      {"only blanks", QStringLiteral("   ")},
      {"emoji with comma", QStringLiteral("\U0001F600,5")},
      {"non-ASCII", QStringLiteral("\u00fc\u00bd\u20ac\u0665")},
      {"many commas", QStringLiteral(",,,,1,2,3,,")},
  };
  qsizetype blocks = Blocks();
  int mode = 0;
  for (const auto& [name, text] : inputs) {
    SCOPED_TRACE(name);
    for (int row = 0; row < 4; ++row) PasteIntoValueCell(row, text);
    ClickCalculate();
    EXPECT_EQ(Blocks(), ++blocks);
    mode = 1 - mode;
    SwitchModeByKey(mode);
    EXPECT_EQ(window->diag, mode);
    ClickCalculate();
    EXPECT_EQ(Blocks(), ++blocks);
  }
  EXPECT_TRUE(ResultText().contains(QString(1 << 20, QLatin1Char('7'))))
      << "a megabyte cell text reaches the report whole";
}

}  // namespace
}  // namespace kestrava::testing
