// The keyboard as the user meets it in the calculator window: the focus starts in the
// table and Tab walks the controls in their tab order, in and out of the table, an
// open cell editor included; a selection in the result area hides when it loses the focus.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

class KeyboardFocusTest : public ProgramTest {
 protected:
  // The controls in the order Tab visits them, starting with the table.
  std::vector<QWidget*> TabOrder() const {
    return {Table(), CalculateButton(), Selector(), ResultArea()};
  }

  static std::string NameOf(const QWidget* widget, const std::vector<QWidget*>& order) {
    static const char* const kNames[] = {"table", "Calculate", "selector", "result area"};
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (order[i] == widget) return kNames[i];
    }
    return widget == nullptr ? "nothing" : widget->metaObject()->className();
  }

  // Presses `key` on the focus and expects the focus on `expected` afterwards.
  void ExpectFocusMovesTo(QWidget* expected, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const auto order = TabOrder();
    const std::string from = NameOf(QApplication::focusWidget(), order);
    PressOnFocus(Qt::Key_Tab, modifiers);
    EXPECT_TRUE(WaitUntil([expected] { return QApplication::focusWidget() == expected; }, 1000))
        << (modifiers ? "Shift+Tab" : "Tab") << " from the " << from << " went to the "
        << NameOf(QApplication::focusWidget(), order) << ", not the " << NameOf(expected, order);
  }
};

TEST_F(KeyboardFocusTest, TheTableHasTheFirstFocus) {
  EXPECT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == Table(); }))
      << "the focus is on " << NameOf(QApplication::focusWidget(), TabOrder());
}

TEST_F(KeyboardFocusTest, TabWalksTheControlsInTabIndexOrderAndShiftTabWalksBack) {
  const auto order = TabOrder();
  ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == order.front(); }));
  for (std::size_t i = 1; i <= order.size(); ++i) ExpectFocusMovesTo(order[i % order.size()]);
  for (std::size_t i = order.size(); i-- > 0;) ExpectFocusMovesTo(order[i], Qt::ShiftModifier);
}

TEST_F(KeyboardFocusTest, ArrowsMoveBetweenCellsAndTabLeavesTheTable) {
  ClickCell(1, 0);
  ASSERT_TRUE(WaitUntil([this] { return Table()->hasFocus(); }));
  PressOnFocus(Qt::Key_Down);
  EXPECT_EQ(Table()->currentIndex().row(), 2);
  PressOnFocus(Qt::Key_Right);
  EXPECT_EQ(Table()->currentIndex().column(), 1);
  EXPECT_EQ(QApplication::focusWidget(), Table());
  ExpectFocusMovesTo(CalculateButton());
}

struct TabFromEditor {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  std::size_t next;  // place in the tab order of the control that takes the focus
};

class TabFromEditorTest : public KeyboardFocusTest,
                          public ::testing::WithParamInterface<TabFromEditor> {};

// Tab in an open editor commits the text, runs the cell's lost-focus handling (the
// comma repair) and moves on to the neighbouring control, leaving the table's cell.
TEST_P(TabFromEditorTest, CommitsRepairsAndMovesOn) {
  TypeIntoValueCell(1, QStringLiteral("2,5"));
  ASSERT_FALSE(HasFatalFailure());
  QWidget* expected = TabOrder()[GetParam().next];
  PressOnFocus(Qt::Key_Tab, GetParam().modifiers);
  EXPECT_TRUE(WaitUntil([this] { return CellEditor() == nullptr; })) << "an editor is open";
  EXPECT_EQ(Cell(1, 1), "2.5");
  EXPECT_TRUE(WaitUntil([expected] { return QApplication::focusWidget() == expected; }, 1000))
      << "the focus is on the " << NameOf(QApplication::focusWidget(), TabOrder());
  EXPECT_FALSE(window->ListBox1()->IsEditing());
  // Leaving the table keeps its current cell: Tab does not step to a neighbouring cell.
  EXPECT_EQ(Table()->currentIndex(), Table()->model()->index(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Keys, TabFromEditorTest,
                         ::testing::Values(TabFromEditor{"Tab", Qt::NoModifier, 1},
                                           TabFromEditor{"ShiftTab", Qt::ShiftModifier, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether any pixel of the result area's text region shows `color`.
bool Shows(QPlainTextEdit* area, const QColor& color) {
  const QImage image = area->viewport()->grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).rgb() == color.rgb()) return true;
    }
  }
  return false;
}

// After Edit > Copy has selected the whole result, the highlight goes with the focus
// and stays away from the reports appended later; it comes back with the focus.
TEST_F(KeyboardFocusTest, TheResultAreaHidesItsSelectionWithoutTheFocus) {
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  PressOnFocus(Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  const QColor inactiveHighlight =
      QApplication::palette().color(QPalette::Inactive, QPalette::Highlight);
  ASSERT_TRUE(Shows(ResultArea(), highlight)) << "no selection drawn while focused";

  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultArea()->hasFocus(); }));
  ASSERT_TRUE(WaitUntil([this] { return ResultText().count(QStringLiteral("play =")) == 2; }));
  EXPECT_FALSE(Shows(ResultArea(), highlight) || Shows(ResultArea(), inactiveHighlight))
      << "the selection shows without the focus";

  // From the button by Tab over the selector, which leaves the selection as it was.
  PressOnFocus(Qt::Key_Tab);
  PressOnFocus(Qt::Key_Tab);
  ASSERT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
  EXPECT_TRUE(Shows(ResultArea(), highlight)) << "the selection is back with the focus";
}

}  // namespace
}  // namespace kestrava::testing
