/*
 * Drives a four-row, two-column table with real mouse and key input and records each cell event
 * together with the cell's text at the moment it arrived. The fixture binds CellLostFocus,
 * CellTextChange and CellClick handlers that append to events. It also binds an Open handler that
 * turns column 1 into a decimal-aligned text field, so column 0 stays read-only. Tests compare the
 * recorded sequence with what clicks, typing, Tab, Return and focus changes should produce, and
 * check that program writes record nothing.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "test_window.h"

namespace fw::testing {
namespace {

// operator== is defaulted so a whole event compares in one EXPECT_EQ. The handler reads cellText
// itself, so the field shows whether an edit was committed before the event ran.
struct CellEvent {
  std::string name;
  std::int64_t row;
  std::int64_t column;
  QString cellText;  // the cell's text when the event came
  bool operator==(const CellEvent&) const = default;
};

// Lets googletest print a CellEvent readably when a comparison fails.
void PrintTo(const CellEvent& e, std::ostream* os) {
  *os << e.name << "(" << e.row << "," << e.column << ",\"" << e.cellText.toStdString() << "\")";
}

class ListboxTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    window = Open([this](TestWindow& w) {
      auto table = w.Table();
      auto cell = [this](const char* name) {
        return RuntimeCreateDelegate(
            std::function<void(Ref<Listbox>, std::int64_t, std::int64_t)>(
                [this, name](Ref<Listbox> box, std::int64_t row, std::int64_t column) {
                  events.push_back({name, row, column, box->Cell(row, column)});
                }),
            QStringLiteral("( Listbox, Integer, Integer )"), 1);
      };
      RuntimeAddEventHandler(table, ControlEvent::kListboxCellLostFocus, cell("LostFocus"));
      RuntimeAddEventHandler(table, ControlEvent::kListboxCellTextChange, cell("TextChange"));
      RuntimeAddEventHandler(
          table, ControlEvent::kListboxCellClick,
          RuntimeCreateDelegate(
              std::function<bool(Ref<Listbox>, std::int64_t, std::int64_t, std::int64_t,
                                 std::int64_t)>([this](Ref<Listbox> box, std::int64_t row,
                                                       std::int64_t column, std::int64_t,
                                                       std::int64_t) {
                events.push_back({"Click", row, column, box->Cell(row, column)});
                // Returning true keeps the editor from opening, as the last test checks.
                return swallowClicks;
              }),
              QStringLiteral("( Listbox, Integer, Integer, Integer, Integer ) as Boolean"), 1));
      RuntimeAddEventHandler(
          table, ControlEvent::kOpen,
          RuntimeCreateDelegate(std::function<void(Ref<Listbox>)>([](Ref<Listbox> box) {
                                  box->SetColumnType(1, Listbox::kTextField);
                                  box->SetColumnAlignment(1, Listbox::kAlignDecimal);
                                }),
                                QStringLiteral("( Listbox )"), 1));
    });
    table = static_cast<QTableWidget*>(window->Table()->QtWidget());
  }

  void ClickCell(int row, int column) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, column)).center());
  }
  // Null whenever focus is not on a line edit, which is how the tests tell that no cell editor is
  // open.
  QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  Ref<TestWindow> window;
  QTableWidget* table = nullptr;
  std::vector<CellEvent> events;
  bool swallowClicks = false;
};

TEST_F(ListboxTest, InitialValueFillsRowsAndColumnsWithoutHeadingOrScrollBars) {
  auto box = window->Table();
  EXPECT_EQ(box->RowCount(), 4);
  EXPECT_EQ(box->ColumnCount(), 2);
  EXPECT_EQ(box->Cell(1, 0), QStringLiteral("Wire breadth"));
  EXPECT_EQ(box->Cell(3, 1), QStringLiteral("18.5"));
  // Reading past the last row and column gives an empty string rather than raising.
  EXPECT_EQ(box->Cell(9, 9), QString());
  EXPECT_FALSE(table->horizontalHeader()->isVisible());
  EXPECT_EQ(table->rowHeight(0), 24);
}

TEST_F(ListboxTest, ClickStartsTheEditorAndUserTypingRaisesTextChangeForEveryChange) {
  ClickCell(2, 1);
  ASSERT_TRUE(WaitUntil([&] { return Editor() != nullptr; }));
  Editor()->selectAll();
  QTest::keyClicks(Editor(), "1,5");
  // One Click plus one TextChange per typed character: 1 + 3 = 4 events.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], (CellEvent{"Click", 2, 1, "2"}));
  EXPECT_EQ(events[3].name, "TextChange");
  EXPECT_EQ(events[3].row, 2);
  EXPECT_EQ(events[3].column, 1);
  // Return commits; the cell holds the edited text when CellLostFocus comes.
  QTest::keyClick(Editor(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return events.size() == 5; }));
  EXPECT_EQ(events[4], (CellEvent{"LostFocus", 2, 1, "1,5"}));
  EXPECT_EQ(window->Table()->Cell(2, 1), QStringLiteral("1,5"));
}

TEST_F(ListboxTest, ProgramWritesRaiseNoCellEvent) {
  window->Table()->SetCell(2, 0, QStringLiteral("Diagonal"));
  window->Table()->SetCell(3, 1, QStringLiteral("###"));
  window->Table()->Refresh(true);
  // Lets any queued event arrive before the test checks that none was recorded.
  WaitUntilQueueIsEmpty();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(window->Table()->Cell(2, 0), QStringLiteral("Diagonal"));
}

TEST_F(ListboxTest, LeavingTheEditorForAnotherControlCommitsBeforeLostFocus) {
  ClickCell(0, 1);
  ASSERT_TRUE(WaitUntil([&] { return Editor() != nullptr; }));
  Editor()->selectAll();
  QTest::keyClicks(Editor(), ",5");
  QTest::mouseClick(window->Button()->QtWidget(), Qt::LeftButton);
  // Clicking the button moves focus away from the editor. The LostFocus that follows must already
  // see ",5" in the cell.
  ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back().name == "LostFocus"; }));
  EXPECT_EQ(events.back(), (CellEvent{"LostFocus", 0, 1, ",5"}));
}

TEST_F(ListboxTest, TabMovesOnAndCommitsTheCellItLeaves) {
  ClickCell(0, 1);
  ASSERT_TRUE(WaitUntil([&] { return Editor() != nullptr; }));
  Editor()->selectAll();
  QTest::keyClicks(Editor(), "7");
  QTest::keyClick(Editor(), Qt::Key_Tab);
  ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back().name == "LostFocus"; }));
  EXPECT_EQ(events.back(), (CellEvent{"LostFocus", 0, 1, "7"}));
}

TEST_F(ListboxTest, LabelCellsStayReadOnlyAndATrueClickResultStopsTheEditor) {
  ClickCell(1, 0);
  ASSERT_TRUE(WaitUntil([&] { return !events.empty() && events.back().name == "Click"; }));
  WaitUntilQueueIsEmpty();
  EXPECT_EQ(Editor(), nullptr);
  swallowClicks = true;
  ClickCell(1, 1);
  // events.back() is safe here because the first click already recorded an event.
  ASSERT_TRUE(WaitUntil([&] { return events.back().row == 1 && events.back().column == 1; }));
  WaitUntilQueueIsEmpty();
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(events.back(), (CellEvent{"Click", 1, 1, "22"}));
}

TEST_F(ListboxTest, AnyCellTextOfAnyLengthRoundTrips) {
  // An empty text; text holding the tab and line-end separators that InitialValue splits on;
  // 100000 accented letters; and a character outside the Basic Multilingual Plane, stored as a
  // surrogate pair, followed by a comma. SetCell must store each one as is.
  const QString texts[] = {QString(), QStringLiteral("1\t2\r\n3"), QString(100000, QChar(0x00e9)),
                           QStringLiteral("\U0001F600,")};
  for (const QString& text : texts) {
    window->Table()->SetCell(1, 1, text);
    EXPECT_EQ(window->Table()->Cell(1, 1), text);
  }
}

}  // namespace
}  // namespace fw::testing
