// The Edit menu as the user reaches it, by the menu bar and by Control+C: the whole
// result text goes to the clipboard wherever the focus is, and Clear empties the area.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

const QString kStale = QStringLiteral("stale clipboard text");

class EditMenuTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    QGuiApplication::clipboard()->setText(kStale);
  }

  void Calculate(int times) {
    for (int i = 0; i < times; ++i) {
      const qsizetype before = ResultText().size();
      ClickCalculate();
      ASSERT_TRUE(WaitUntil([&] { return ResultText().size() > before; }));
    }
  }

  QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

  void ExpectWholeTextSelectedInResultArea() {
    EXPECT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }))
        << "the result area has no focus";
    const QTextCursor cursor = ResultArea()->textCursor();
    EXPECT_EQ(cursor.selectionStart(), 0);
    EXPECT_EQ(cursor.selectionEnd(), ResultArea()->document()->characterCount() - 1);
  }
};

TEST_F(EditMenuTest, CopyPutsAllThreeReportsOnTheClipboard) {
  Calculate(3);
  const QString text = ResultText();
  ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("&Copy result window"));
  EXPECT_TRUE(WaitUntil([this, &text] { return Clipboard() == text; }))
      << "clipboard: " << Clipboard().toStdString();
  EXPECT_EQ(text.count(QStringLiteral("play =")), 3);
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n"))) << "line ends go over unchanged";
  ExpectWholeTextSelectedInResultArea();
  EXPECT_EQ(Cell(3, 1), "18.5");
  EXPECT_EQ(Cell(2, 0), "Corner radius");
}

// Control+C copies the whole text whatever widget has the focus; a text widget's own
// copy of its selection would give only part of the report, or an old one.
class ControlCTest : public EditMenuTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void FocusOn(const std::string& where) {
    if (where == "CellEditor") {
      TypeIntoValueCell(1, QStringLiteral("2,2"));
    } else if (where == "ResultAreaWithPartSelected") {
      QTest::mouseClick(ResultArea()->viewport(), Qt::LeftButton);
      ASSERT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
      QTest::keyClick(ResultArea(), Qt::Key_Home, Qt::ControlModifier);
      for (int i = 0; i < 4; ++i) QTest::keyClick(ResultArea(), Qt::Key_Right, Qt::ShiftModifier);
      ASSERT_EQ(ResultArea()->textCursor().selectedText(), "16  ");
    } else if (where == "Table") {
      ClickCell(2, 0);
    } else if (where == "Button") {
      const QString before = ResultText();
      ClickCalculate();
      ASSERT_TRUE(WaitUntil([this, &before] { return ResultText() != before; }))
          << "the click calculated nothing";
      ASSERT_TRUE(WaitUntil([this] { return CalculateButton()->hasFocus(); }));
    }
  }
};

TEST_P(ControlCTest, CopiesTheWholeResultText) {
  Calculate(2);
  FocusOn(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  const QString text = ResultText();
  PressOnFocus(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([this, &text] { return Clipboard() == text; }))
      << "clipboard: \"" << Clipboard().toStdString() << "\"";
  ExpectWholeTextSelectedInResultArea();
}

INSTANTIATE_TEST_SUITE_P(Focus, ControlCTest,
                         ::testing::Values("CellEditor", "ResultAreaWithPartSelected", "Table",
                                           "Button"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EditMenuTest, SecondControlCWithPartSelectedStillCopiesEverything) {
  Calculate(2);
  const QString text = ResultText();
  PressOnFocus(Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&] { return Clipboard() == text; }));
  QGuiApplication::clipboard()->setText(kStale);
  // The focus is now in the result area; the user selects a few characters.
  ASSERT_EQ(QApplication::focusWidget(), ResultArea());
  QTest::keyClick(ResultArea(), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(ResultArea(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(ResultArea(), Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(ResultArea()->textCursor().selectedText(), "16");
  PressOnFocus(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([&] { return Clipboard() == text; }))
      << "clipboard: \"" << Clipboard().toStdString() << "\"";
  ExpectWholeTextSelectedInResultArea();
}

TEST_F(EditMenuTest, CopyTakesWhatTheUserTypedIntoTheResultArea) {
  Calculate(1);
  QTest::mouseClick(ResultArea()->viewport(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
  QTest::keyClick(ResultArea(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(ResultArea(), QStringLiteral("checked"));
  ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("&Copy result window"));
  EXPECT_TRUE(WaitUntil([this] { return Clipboard() == ResultText(); }));
  EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("\r\n\r\nchecked"))) << Clipboard().toStdString();
}

TEST_F(EditMenuTest, CopyOfAnEmptyAreaPutsTheEmptyTextOnTheClipboard) {
  ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("&Copy result window"));
  EXPECT_TRUE(WaitUntil([this] { return Clipboard().isEmpty(); }))
      << "clipboard: " << Clipboard().toStdString();
  EXPECT_TRUE(WaitUntil([this] { return ResultArea()->hasFocus(); }));
}

TEST_F(EditMenuTest, ClearEmptiesTheAreaAndKeepsEverythingElse) {
  EnterValue(2, QStringLiteral("0.6"));
  ChooseMode(1);
  Calculate(2);
  QGuiApplication::clipboard()->setText(kStale);
  ChooseMenuItem(QStringLiteral("&Edit"), QStringLiteral("Clear result window"));
  EXPECT_TRUE(WaitUntil([this] { return ResultText().isEmpty(); }));
  EXPECT_TRUE(ResultArea()->toPlainText().isEmpty());
  EXPECT_EQ(Cell(2, 0), "Wire diagonal");
  EXPECT_EQ(Cell(2, 1), "0.6");
  EXPECT_EQ(Selector()->currentText(), "Diagonal measurement");
  EXPECT_EQ(window->diag, 1);
  EXPECT_EQ(Frame()->windowTitle(), "Kestrava calculator . 2.1");
  EXPECT_EQ(Clipboard(), kStale);

  // A copy after the clear leaves the empty text on the clipboard.
  PressOnFocus(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([this] { return Clipboard().isEmpty(); }))
      << "clipboard: " << Clipboard().toStdString();

  // The next report is then the only text in the area.
  Calculate(1);
  EXPECT_EQ(ResultText().count(QStringLiteral("play =")), 1);
  EXPECT_TRUE(ResultText().startsWith(QStringLiteral("16  (0.4064 mm)")));
}

// The open Edit menu as Qt draws it: a separator line above Clear and one below Copy.
// Qt gives an action that it does not draw no place in the menu.
TEST_F(EditMenuTest, TheOpenEditMenuDrawsBothSeparators) {
  auto* bar = Frame()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QMenu* menu = nullptr;
  for (QAction* action : bar->actions()) {
    if (action->text() == QStringLiteral("&Edit")) menu = action->menu();
  }
  ASSERT_NE(menu, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); })) << "the menu did not open";

  std::vector<std::string> drawn;
  int lastBottom = -1;
  for (QAction* action : menu->actions()) {
    const QRect place = menu->actionGeometry(action);
    if (!action->isVisible() || place.isEmpty()) continue;
    EXPECT_GT(place.top(), lastBottom) << "drawn out of order";
    lastBottom = place.bottom();
    drawn.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  }
  // Each separator shows as a line of its own: a row across the middle of the menu that
  // stands out from the menu's background, with background between it and the frame.
  const QImage shown = menu->grab().toImage();
  const int middle = shown.width() / 2;
  // The style draws the menu's frame in its outermost rows.
  const int frame =
      std::max(1, menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu));
  const int inside = frame, lastInside = shown.height() - 1 - frame;
  // The menu's background is what most of it shows.
  std::map<int, int> grays;
  for (int y = 0; y < shown.height(); ++y) ++grays[qGray(shown.pixel(middle, y))];
  const int background =
      std::max_element(grays.begin(), grays.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) continue;
    const QRect place = menu->actionGeometry(action);
    std::vector<int> lineRows;
    for (int y = std::max(place.top(), inside); y <= std::min(place.bottom(), lastInside); ++y) {
      if (std::abs(qGray(shown.pixel(middle, y)) - background) > 40) lineRows.push_back(y);
    }
    ASSERT_FALSE(lineRows.empty()) << "no line drawn for the separator at y " << place.top();
    EXPECT_GT(lineRows.front(), inside) << "the line merges with the menu's top edge";
    EXPECT_LT(lineRows.back(), lastInside) << "the line merges with the menu's bottom edge";
  }
  menu->close();
  EXPECT_EQ(drawn,
            (std::vector<std::string>{"-", "Clear result window", "&Copy result window", "-"}));
}

}  // namespace
}  // namespace kestrava::testing
