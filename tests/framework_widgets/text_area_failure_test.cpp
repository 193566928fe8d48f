// An exception while a text area's text is set, thrown by something else that follows
// the editor's document: the user's edits afterwards are still taken. The exception
// crosses Qt's text layout, which is built without clean-up on unwinding, so what those
// frames held (Qt Gui and Core allocations) stays allocated; this executable of its own
// tells the leak checker so.
#include <QPlainTextEdit>
#include <stdexcept>

#include "test_window.h"

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6Gui.so\nleak:libQt6Core.so\n";
}

namespace fw::testing {
namespace {

using TextAreaFailureTest = GuiTest;

TEST_F(TextAreaFailureTest, ExceptionWhileTheTextIsSetLeavesTheUsersEditsTaken) {
  Ref<TestWindow> window = Open();
  Ref<TextArea> area = window->Result();
  auto* editor = static_cast<QPlainTextEdit*>(area->QtWidget());
  area->SetText(QStringLiteral("first\r\n"));
  // Something else that follows the editor's lines fails once the program's text is in.
  const auto failing = QObject::connect(editor->document(), &QTextDocument::blockCountChanged,
                                        [] { throw std::runtime_error("observer failed"); });
  EXPECT_THROW(area->SetText(QStringLiteral("first\r\nsecond\r\n")), std::runtime_error);
  QObject::disconnect(failing);

  editor->setFocus();
  ASSERT_TRUE(WaitUntil([editor] { return editor->hasFocus(); }));
  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(editor, QStringLiteral("typed"));
  EXPECT_TRUE(area->Text().endsWith(QStringLiteral("typed"))) << area->Text().toStdString();
}

}  // namespace
}  // namespace fw::testing
