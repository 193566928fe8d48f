/*
 * Tests the TextArea control against the QPlainTextEdit it wraps. Text must come back exactly as
 * set, whatever its line ends, and appending text adds only the new tail to the editor, leaving a
 * selection where it was. Wrapping changes from word boundaries to anywhere once a line grows
 * long, typed new lines come back as CR LF, and the scroll position counts lines of text. Each
 * test gets a freshly opened TestWindow from the fixture and works on its Result area through both
 * the control and the editor.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "test_window.h"

namespace fw::testing {
namespace {

// Opens the window before each test and keeps the area together with its underlying editor, so a
// test can act through the control and check the editor's document directly.
class TextAreaTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    window = Open();
    area = window->Result();
    editor = static_cast<QPlainTextEdit*>(area->QtWidget());
  }
  Ref<TestWindow> window;
  Ref<TextArea> area;
  QPlainTextEdit* editor = nullptr;
};

TEST_F(TextAreaTest, TextComesBackExactlyAsSetWithEveryKindOfLineEnd) {
  // The cases are mixed and lone line ends (CR alone, LF alone, CR LF), a text made only of line
  // ends, an empty string, a tab, a character outside the Basic Multilingual Plane and a no-break
  // space; each must survive the round trip unchanged.
  const QString cases[] = {
      QStringLiteral("Wire height: 16\r\n\r\n"),
      QStringLiteral("a\rb\nc\r\n"),
      QStringLiteral("\r\n\r\n\r"),
      QString(),
      QStringLiteral("tab\there \U0001F600 nbsp\u00a0end"),
  };
  for (const QString& text : cases) {
    area->SetText(text);
    EXPECT_EQ(area->Text(), text);
  }
}

TEST_F(TextAreaTest, AppendingHandsTheEditorOnlyTheTail) {
  QString text;
  for (int i = 0; i < 50; ++i) {
    text += QStringLiteral("Line %1\r\n").arg(i);
    area->SetText(area->Text() + QStringLiteral("Line %1\r\n").arg(i));
  }
  EXPECT_EQ(area->Text(), text);
  // Fifty lines, each ending in CR LF, give 51 blocks: the last block is the empty line after the
  // final line end.
  EXPECT_EQ(editor->document()->blockCount(), 51);
  // The editor keeps LF alone; only the control's own text keeps the CR LF pairs.
  EXPECT_EQ(editor->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), "\n"));
  // A CR LF split across two writes is one line end.
  area->SetText(area->Text() + QStringLiteral("x\r"));
  // The CR from the previous write stays pending until this LF arrives, so the pair becomes one
  // new block: 51 plus one gives 52, not 53.
  area->SetText(area->Text() + QStringLiteral("\ny"));
  EXPECT_EQ(editor->document()->blockCount(), 52);
  EXPECT_TRUE(area->Text().endsWith(QStringLiteral("x\r\ny")));
}

TEST_F(TextAreaTest, AVeryLongLineWrapsAnywhereAndShortLinesAtWords) {
  // Word wrapping of a line without blanks takes time that grows with the square of its
  // length; a line this long must not freeze the window.
  const QString longLine(5000, QLatin1Char('7'));
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  area->SetText(QStringLiteral("short line\r\n"));
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  area->SetText(area->Text() + longLine.left(3000));
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  // The same line grows from 3000 to 5000 characters, and only now does the mode switch, so the
  // limit lies somewhere above 3000 and no higher than 5000.
  area->SetText(area->Text() + longLine.left(2000) + QStringLiteral("\r\n"));
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAnywhere) << "a line grown past the limit";
  EXPECT_EQ(area->Text(), QStringLiteral("short line\r\n") + longLine + QStringLiteral("\r\n"));
  // Emptying the text brings back word-boundary wrapping, because no long line remains.
  area->SetText(QString());
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  // A long line the user pastes counts too.
  area->SetFocus();
  QGuiApplication::clipboard()->setText(longLine);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(area->Text(), longLine);
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAnywhere);
}

TEST_F(TextAreaTest, WhatTheUserTypesFollowsTheSetTextWithNewLinesAsCrLf) {
  area->SetText(QStringLiteral("Report\r\n\r\n"));
  area->SetFocus();
  editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(editor, "note");
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClicks(editor, "more");
  EXPECT_EQ(area->Text(), QStringLiteral("Report\r\n\r\nnote\r\nmore"));
  // An edit in the middle keeps the line ends around it.
  editor->moveCursor(QTextCursor::Start);
  QTest::keyClick(editor, Qt::Key_Delete);
  EXPECT_EQ(area->Text(), QStringLiteral("eport\r\n\r\nnote\r\nmore"));
  area->SetText(area->Text() + QStringLiteral("\r\nnext"));
  EXPECT_EQ(area->Text(), QStringLiteral("eport\r\n\r\nnote\r\nmore\r\nnext"));
  area->SelectAll();
  // QTextDocument counts one extra closing paragraph separator that no selection can include,
  // hence the minus one.
  EXPECT_EQ(editor->textCursor().selectedText().size(), editor->document()->characterCount() - 1);
  area->SetText(QString());
  EXPECT_EQ(area->Text(), QString());
  EXPECT_TRUE(editor->toPlainText().isEmpty());
}

TEST_F(TextAreaTest, ASelectionKeepsItsBoundsWhenTextIsAppended) {
  area->SetText(QStringLiteral("first\r\n"));
  area->SelectAll();
  area->SetText(area->Text() + QStringLiteral("second\r\n"));
  // QTextCursor reports a paragraph break as U+2029, so the selection still covers "first" and its
  // line end and does not stretch over the appended text.
  EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("first\u2029"));
  // Part of the text, ending at the end.
  QTextCursor tail(editor->document());
  // Position 6 is just past "first" and its separator, which is the start of "second".
  tail.setPosition(6);
  tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  editor->setTextCursor(tail);
  area->SetText(area->Text() + QStringLiteral("third"));
  EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("second\u2029"));
  EXPECT_EQ(area->Text(), QStringLiteral("first\r\nsecond\r\nthird"));
}

TEST_F(TextAreaTest, ScrollPositionCountsLinesOfTextWhateverTheWrapping) {
  QString text;
  for (int i = 0; i < 200; ++i) {
    // Every third line is long enough to wrap over several screen lines.
    text +=
        i % 3 == 0 ? QStringLiteral("long %1 ").arg(i).repeated(20) : QStringLiteral("%1").arg(i);
    text += QStringLiteral("\r\n");
  }
  area->SetText(text);
  // Lets the editor lay out the wrapped lines before scrolling, so the scroll works on real line
  // heights.
  QCoreApplication::processEvents();
  area->SetScrollPosition(30);
  EXPECT_EQ(area->ScrollPosition(), 30);
  EXPECT_EQ(editor->cursorForPosition(QPoint(2, 2)).blockNumber(), 30);
  area->SetScrollPosition(0);
  EXPECT_EQ(area->ScrollPosition(), 0);
  // Past the end: as far down as the text goes, the last line in view.
  area->SetScrollPosition(1000);
  EXPECT_EQ(editor->verticalScrollBar()->value(), editor->verticalScrollBar()->maximum());
  // Scrolling stops at the scroll bar's maximum, where the last lines of the 200 fill the view, so
  // the first visible line lies well past 150.
  EXPECT_GT(area->ScrollPosition(), 150);
  area->SetScrollPosition(-5);
  // A negative position is clamped to the first line.
  EXPECT_EQ(area->ScrollPosition(), 0);
}

}  // namespace
}  // namespace fw::testing
