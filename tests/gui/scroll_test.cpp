// Where the result area is scrolled after a press: to the end while the text is short,
// and to the newest block once the text has grown past a thousand lines.
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

class ScrollTest : public ProgramTest {
 protected:
  // Presses "Calculate" and gives back the line on which the new block begins.
  std::int64_t Press() {
    const std::int64_t firstLine = ResultText().count(QLatin1Char('\n'));
    const qsizetype before = ResultText().size();
    ClickCalculate();
    EXPECT_TRUE(WaitUntil([&] { return ResultText().size() > before; }));
    return firstLine;
  }

  // Whether the top edge of line `line` lies inside the visible part of the area.
  bool LineInView(std::int64_t line) {
    const QTextBlock block = ResultArea()->document()->findBlockByNumber(int(line));
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    const QRect at = ResultArea()->cursorRect(cursor);
    return at.top() >= 0 && at.bottom() <= ResultArea()->viewport()->height();
  }
};

TEST_F(ScrollTest, ShortTextIsScrolledToItsEnd) {
  Press();
  EXPECT_EQ(window->EditField1()->ScrollPosition(), 0) << "one block fits";
  for (int i = 0; i < 9; ++i) Press();
  QScrollBar* bar = ResultArea()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "ten blocks should not fit";
  // Asked for line 1000, the area stops at its last page.
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_TRUE(LineInView(ResultText().count(QLatin1Char('\n')) - 1));
}

TEST_F(ScrollTest, NewestBlockStaysInViewPastAThousandLines) {
  std::int64_t firstLine = 0;
  // 6 lines a block: the text passes line 1000 after 167 presses, and line 1000 drops
  // out of view a few presses later.
  const int presses = 200;
  for (int i = 0; i < presses; ++i) {
    firstLine = Press();
    if (HasFailure()) return;
    if (firstLine > 1000) {
      ASSERT_TRUE(LineInView(firstLine))
          << "press " << i + 1 << ": the newest block, from line " << firstLine
          << ", is out of view; the top shows line " << window->EditField1()->ScrollPosition();
    }
  }
  ASSERT_EQ(ResultText().count(QLatin1Char('\n')), 6 * presses);
  EXPECT_FALSE(LineInView(1000)) << "line 1000 should be out of view by now";
  // The area is asked for the newest block's first line; its last page can show no
  // line further down.
  QScrollBar* bar = ResultArea()->verticalScrollBar();
  const std::int64_t top = window->EditField1()->ScrollPosition();
  EXPECT_TRUE(top == firstLine || bar->value() == bar->maximum())
      << "top line " << top << ", block from " << firstLine;
  EXPECT_LE(top, firstLine);
  EXPECT_GT(top, 1000);
}

}  // namespace
}  // namespace kestrava::testing
