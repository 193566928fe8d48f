/*
 * Starts and stops the program for the whole test process and gives each test a freshly taken
 * calculator window. SetUp closes every open window, runs the pending deferred deletions, takes
 * Window1Instance and waits until its frame is exposed and active. TearDown drops the reference,
 * closes and flushes again, then lets the base fixture stop its watchdog. The accessors reach Qt
 * widgets through the window's controls. The input helpers drive those widgets with QTest mouse
 * and key events and wait on conditions for editors, drop-downs and menus to open or close.
 */
#include "program_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "framework/startup/runtime_startup.h"
#include "framework/windows/window.h"
#include "startup/startup.h"

namespace kestrava::testing {

void StartProgram() {
  // The program's own start-up steps, so that the tests run the program as it ships.
  InitializeRuntime(nullptr, nullptr, QString(), 1);
  PrepareApplication();
  // The application's Open event; each test opens the window itself.
  fw::RunFrameworkInitialization(nullptr);
}

void StopProgram() {
  ShutDown();
}

void ProgramTest::SetUp() {
  GuiTest::SetUp();
  // Windows left open by an earlier test are closed, and their deferred deletions are run at once,
  // before this test's window is taken.
  for (const fw::Ref<fw::Window>& open : fw::OpenWindows()) open->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  window = Window1Instance();
  ASSERT_TRUE(window);
  QWidget* frame = Frame();
  // The frame must be shown and active before the helpers send clicks and keys. A failed ASSERT
  // leaves SetUp, and GoogleTest then skips the test body.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
}

void ProgramTest::TearDown() {
  // The reference is released before the windows close, so the fixture holds nothing of the window
  // while it is torn down.
  window.reset();
  for (const fw::Ref<fw::Window>& open : fw::OpenWindows()) open->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  GuiTest::TearDown();
}

QWidget* ProgramTest::Frame() const {
  // The top-level widget that holds the window's content area.
  return window->ContentArea()->window();
}

QAbstractItemView* ProgramTest::Table() const {
  return qobject_cast<QAbstractItemView*>(window->ListBox1()->QtWidget());
}

QPlainTextEdit* ProgramTest::ResultArea() const {
  return qobject_cast<QPlainTextEdit*>(window->EditField1()->QtWidget());
}

QPushButton* ProgramTest::CalculateButton() const {
  return qobject_cast<QPushButton*>(window->PushButton1()->QtWidget());
}

QComboBox* ProgramTest::Selector() const {
  return qobject_cast<QComboBox*>(window->PopupMenu1()->QtWidget());
}

QWidget* ProgramTest::ControlWidget(const char* name) const {
  // Null when the window has no control of that name.
  fw::Ref<fw::Control> control = window->_ControlByName(QString::fromLatin1(name));
  return control ? control->QtWidget() : nullptr;
}

QLineEdit* ProgramTest::CellEditor() const {
  // The table control's own editing state is checked first, so a visible QLineEdit is returned
  // only while the control says a cell is being edited.
  if (!window->ListBox1()->IsEditing()) return nullptr;
  // An editor that has closed lingers hidden until its deferred deletion.
  for (QLineEdit* editor : Table()->viewport()->findChildren<QLineEdit*>()) {
    if (editor->isVisible()) return editor;
  }
  return nullptr;
}

void ProgramTest::ClickCell(int row, int column) {
  QAbstractItemView* table = Table();
  // visualRect is in viewport coordinates, so the click goes to the viewport at the cell's centre.
  const QRect cell = table->visualRect(table->model()->index(row, column));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void ProgramTest::TypeIntoValueCell(int row, const QString& text) {
  ClickCell(row, 1);
  // The wait ends only once an editor exists and holds the focus, so the keys that follow reach
  // it.
  ASSERT_TRUE(WaitUntil([this] { return CellEditor() != nullptr && CellEditor()->hasFocus(); }))
      << "clicking the value cell of row " << row << " opened no editor";
  QLineEdit* editor = CellEditor();
  // Ctrl+A then Delete clear whatever the cell held, so the typed text replaces it and the final
  // comparison can be exact.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Delete);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // ASCII characters go through keyClick with a char, which QTest turns into both key and text.
    if (c.unicode() < 0x80) {
      QTest::keyClick(editor, char(c.unicode()));
    } else {
      // Beyond ASCII a key carries its character as text, as a keyboard layout gives it;
      // a character outside the Basic Multilingual Plane comes as one key with both halves
      // of its surrogate pair.
      const QString character =
          c.isHighSurrogate() && i + 1 < text.size() ? text.mid(i++, 2) : QString(c);
      // A Latin-1 character uses its upper-case code as the key (é gives 0xC9). Any character
      // beyond Latin-1 gets Key_unknown and relies on the event's text alone.
      const auto key = c.unicode() <= 0xFF ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, editor, key, character, Qt::NoModifier);
    }
  }
  // Any key the editor rejected or altered fails here.
  ASSERT_EQ(editor->text(), text);
}

void ProgramTest::LeaveEditor(Leave how) {
  QLineEdit* editor = CellEditor();
  ASSERT_NE(editor, nullptr);
  switch (how) {
    case Leave::kTab:
      QTest::keyClick(editor, Qt::Key_Tab);
      break;
    case Leave::kReturn:
      QTest::keyClick(editor, Qt::Key_Return);
      break;
    // A click on the label column of row 0 falls outside the value cell being edited.
    case Leave::kClickLabelCell:
      ClickCell(0, 0);
      break;
  }
  // Every way of leaving must end with CellEditor returning null, either because the control stops
  // editing or because the editor hides.
  ASSERT_TRUE(WaitUntil([this] { return CellEditor() == nullptr; })) << "the editor stayed open";
}

void ProgramTest::EnterValue(int row, const QString& text, Leave how) {
  TypeIntoValueCell(row, text);
  // A fatal failure inside TypeIntoValueCell returns only from that helper. This check keeps
  // EnterValue from pressing keys into an editor that never opened.
  if (::testing::Test::HasFatalFailure()) return;
  LeaveEditor(how);
}

void ProgramTest::ChooseMode(int index) {
  QComboBox* selector = Selector();
  // The click opens the combo box's popup, whose view is the list clicked next.
  QTest::mouseClick(selector, Qt::LeftButton);
  QAbstractItemView* list = selector->view();
  ASSERT_TRUE(WaitUntil([list] { return list->isVisible(); })) << "the drop-down did not open";
  // The list ignores a click that comes within a double-click time of its opening, so
  // a user whose first click is too quick clicks again: click until the list takes it.
  const QRect row = list->visualRect(list->model()->index(index, 0));
  // The lambda clicks on every poll while the list still shows and reports success once it has
  // hidden, so the repeated clicks stay within WaitUntil's time limit.
  ASSERT_TRUE(WaitUntil([list, row] {
    if (list->isVisible()) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    }
    return !list->isVisible();
  })) << "the drop-down stayed open";
}

void ProgramTest::ClickCalculate() {
  QTest::mouseClick(CalculateButton(), Qt::LeftButton);
}

void ProgramTest::PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus";
  QTest::keyClick(focus, key, modifiers);
}

void ProgramTest::ChooseMenuItem(const QString& menuText, const QString& itemText) {
  // The first QMenuBar found among the frame's descendants is used.
  auto* bar = Frame()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* menuAction = nullptr;
  // The loop does not stop at a match, so when several menus share the text the last one is taken.
  for (QAction* action : bar->actions()) {
    if (action->text() == menuText) menuAction = action;
  }
  ASSERT_NE(menuAction, nullptr) << "no menu " << menuText.toStdString();
  // Clicking the title's centre opens its menu, as a user's click would.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menuAction).center());
  QMenu* menu = menuAction->menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); })) << "the menu did not open";
  QAction* item = nullptr;
  // As with the menus, the last item with matching text is taken.
  for (QAction* action : menu->actions()) {
    if (action->text() == itemText) item = action;
  }
  ASSERT_NE(item, nullptr) << "no item " << itemText.toStdString();
  // The menu hiding after this click shows the item took it.
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
  ASSERT_TRUE(WaitUntil([menu] { return !menu->isVisible(); })) << "the menu stayed open";
}

}  // namespace kestrava::testing
