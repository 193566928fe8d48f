/*
 * Tests the Window base class through TestWindow. It checks the order of the events the
 * constructor raises, the content size and frame buttons under a menu bar, the implicit-window
 * lookup and release on close, and __New making controls and a clipboard. It also checks menu
 * items calling the handler registered under their name, and where Return and Control+C go
 * depending on which widget has the focus. MenuFixture builds the shared Edit menu, ActionNamed
 * finds the QAction Qt made for a menu item, and Counting makes a handler delegate that counts its
 * calls.
 */
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "framework/windows/clipboard.h"
#include "test_window.h"

namespace fw::testing {
namespace {

TEST_F(GuiTest, ConstructorRaisesWindowEventsInOrderAndControlsOpenAfterTheirBinding) {
  std::vector<std::string>* log = nullptr;
  auto window = Open([&log](TestWindow& w) {
    log = &w.log;
    // Bound inside CreateControls, as a program binds its handlers.
    RuntimeAddEventHandler(
        w.Table(), ControlEvent::kOpen,
        RuntimeCreateDelegate(std::function<void(Ref<Listbox>)>(
                                  [&w](Ref<Listbox>) { w.log.push_back("Table.Open"); }),
                              QStringLiteral("( Listbox )"), 1));
    RuntimeAddEventHandler(
        w.Popup(), ControlEvent::kOpen,
        RuntimeCreateDelegate(std::function<void(Ref<PopupMenu>)>(
                                  [&w](Ref<PopupMenu>) { w.log.push_back("Popup.Open"); }),
                              QStringLiteral("( PopupMenu )"), 1));
  });
  // The window passes itself to AddMenuHandlers, and it is already shown by the time its Open
  // runs.
  EXPECT_EQ(window->log,
            (std::vector<std::string>{"_Layout", "CreateControls", "Table.Open", "Popup.Open",
                                      "AddMenuHandlers(self)", "Open(shown)"}));
  EXPECT_EQ(window->Title(), QStringLiteral("Test window"));
}

TEST_F(GuiTest, ContentAreaHasTheGivenSizeBelowTheMenuBarAndCannotBeResized) {
  auto window = Open();
  auto bar = RuntimeNewObject<MenuBar>();
  auto file = RuntimeNewObject<MenuItem>();
  file->SetText(QStringLiteral("&File"));
  bar->AddMenu(file);
  auto quit = RuntimeNewObject<QuitMenuItem>();
  quit->SetText(QStringLiteral("E&xit"));
  file->AddMenu(quit);
  window->SetMenuBar(bar);
  QWidget* content = window->ContentArea();
  QWidget* frame = content->window();
  // The frame grows taller than 300 only once the menu bar has been placed above the content, so
  // the wait is for that layout to happen.
  ASSERT_TRUE(WaitUntil([&] { return frame->height() > 300; }));
  EXPECT_EQ(content->size(), QSize(400, 300));
  // Equal minimum and maximum sizes keep the frame at a fixed size, which is what the call to
  // SetResizeable(false) in Layout produces.
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
  const Qt::WindowFlags flags = frame->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(GuiTest, ImplicitWindowIsTheOpenWindowOfTheClassAndClosingReleasesIt) {
  // Watches the window without owning it, so expiry proves that Close and leaving the scope
  // dropped every strong reference.
  std::weak_ptr<TestWindow> weak;
  {
    auto window = Open();
    weak = window;
    EXPECT_EQ(RuntimeGetImplicitWindow(QStringLiteral("Tests.TestWindow")), window);
    // A class that has no open window gives null.
    EXPECT_EQ(RuntimeGetImplicitWindow(QStringLiteral("Window1.Window1")), nullptr);
    EXPECT_EQ(window->_ControlByName(QStringLiteral("NoSuchControl")), nullptr);
    window->Close();
  }
  EXPECT_EQ(RuntimeGetImplicitWindow(QStringLiteral("Tests.TestWindow")), nullptr);
  EXPECT_TRUE(weak.expired());
  // Flushes the deferred deletions so the closed frame is actually destroyed within this test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GuiTest, NewMakesControlsOfTheWindowAndAPlainClipboard) {
  auto window = Open();
  auto label = window->__New<Label>();
  // A control made through the window's __New has this window as its owner.
  EXPECT_EQ(label->OwnerWindow(), window);
  auto clipboard = window->__New<Clipboard>();
  ASSERT_NE(clipboard, nullptr);
  clipboard->SetText(QStringLiteral("a\r\nb\r\n"));
  // The CR LF line ends come back unchanged through the clipboard object.
  EXPECT_EQ(clipboard->Text(), QStringLiteral("a\r\nb\r\n"));
}

// The Edit menu of the calculator: a copy item with Control+C and a clear item.
struct MenuFixture {
  // copy and clear are kept as fields so the tests can reach them; the Edit item itself stays
  // reachable only through the bar.
  Ref<MenuBar> bar = RuntimeNewObject<MenuBar>();
  Ref<MenuItem> copy = RuntimeNewObject<MenuItem>();
  Ref<MenuItem> clear = RuntimeNewObject<MenuItem>();
  MenuFixture() {
    auto edit = RuntimeNewObject<MenuItem>();
    edit->SetName(QStringLiteral("EditMenu"));
    edit->SetText(QStringLiteral("&Edit"));
    bar->AddMenu(edit);
    clear->SetName(QStringLiteral("EditClear"));
    clear->SetText(QStringLiteral("Clear result window"));
    // An auto-enabled item is disabled until a handler is registered under its name, as the menu
    // test checks before and after _AddMenuHandler.
    clear->SetAutoEnabled(true);
    edit->AddMenu(clear);
    copy->SetName(QStringLiteral("EditCopy"));
    copy->SetText(QStringLiteral("&Copy result window"));
    // The text "Ctrl+c" becomes the Control+C key sequence, as the menu test checks.
    copy->SetShortcut(QStringLiteral("Ctrl+c"));
    copy->SetAutoEnabled(true);
    edit->AddMenu(copy);
  }
};

// Matches on the exact action text, including the ampersand, and returns the first match or null.
QAction* ActionNamed(QWidget* frame, const QString& text) {
  for (QAction* action : frame->findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// The lambda captures count by reference, so the int has to outlive the delegate. The handler
// returns false, and the signature "(  ) as Boolean" with no parameters is the form
// _AddMenuHandler accepts.
Ref<Delegate> Counting(int& count) {
  return RuntimeCreateDelegate(std::function<bool()>([&count] {
                                 ++count;
                                 return false;
                               }),
                               QStringLiteral("(  ) as Boolean"), 0);
}

TEST_F(GuiTest, MenuItemsRunTheHandlerRegisteredUnderTheirNameAndEnableWithIt) {
  auto window = Open();
  MenuFixture menus;
  window->SetMenuBar(menus.bar);
  QWidget* frame = window->ContentArea()->window();
  QAction* copy = ActionNamed(frame, QStringLiteral("&Copy result window"));
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isEnabled());  // no handler yet
  EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

  int copies = 0;
  int clears = 0;
  window->_AddMenuHandler(QStringLiteral("EditCopy"), Counting(copies));
  window->_AddMenuHandler(QStringLiteral("EditClear"), Counting(clears));
  EXPECT_TRUE(copy->isEnabled());
  // Triggering the copy action runs only the handler registered as EditCopy; the clear counter
  // stays at 0.
  copy->trigger();
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(clears, 0);
  ActionNamed(frame, QStringLiteral("Clear result window"))->trigger();
  EXPECT_EQ(clears, 1);
}

TEST_F(GuiTest, ControlCRunsTheCopyHandlerEvenWhenATextWidgetHasTheFocus) {
  auto window = Open();
  MenuFixture menus;
  window->SetMenuBar(menus.bar);
  int copies = 0;
  window->_AddMenuHandler(QStringLiteral("EditCopy"), Counting(copies));
  auto area = window->Result();
  area->SetText(QStringLiteral("old report"));
  area->SetFocus();
  auto* editor = static_cast<QPlainTextEdit*>(area->QtWidget());
  ASSERT_TRUE(WaitUntil([&] { return editor->hasFocus(); }));
  editor->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
  // Control+C goes to the menu handler rather than the editor's own copy: the counting handler
  // copies nothing, so the clipboard keeps "untouched" even though text is selected.
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  // And with the focus on the button.
  window->Button()->SetFocus();
  QTest::keyClick(window->Button()->QtWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copies, 2);
}

TEST_F(GuiTest, MenuHandlerOfAnotherSignatureIsRefused) {
  auto window = Open();
  // The text of the signature is wrong here, while the next delegate has the right text but
  // returns no Boolean; both are refused, and null raises NilObjectException instead.
  auto wrongText = RuntimeCreateDelegate(std::function<bool()>([] { return false; }),
                                         QStringLiteral("( Listbox )"), 0);
  EXPECT_THROW(window->_AddMenuHandler(QStringLiteral("EditCopy"), wrongText),
               UnsupportedOperationException);
  auto wrongType =
      RuntimeCreateDelegate(std::function<void()>([] {}), QStringLiteral("(  ) as Boolean"), 0);
  EXPECT_THROW(window->_AddMenuHandler(QStringLiteral("EditCopy"), wrongType),
               UnsupportedOperationException);
  EXPECT_THROW(window->_AddMenuHandler(QStringLiteral("EditCopy"), nullptr), NilObjectException);
}

// Return presses the default button unless the focus is in a widget that takes Return.
TEST_F(GuiTest, ReturnPressesTheDefaultButtonExceptInACellEditorOrTheResultArea) {
  int presses = 0;
  auto window = Open([&presses](TestWindow& w) {
    RuntimeAddEventHandler(w.Button(), ControlEvent::kPushButtonAction,
                           RuntimeCreateDelegate(std::function<void(Ref<PushButton>)>(
                                                     [&presses](Ref<PushButton>) { ++presses; }),
                                                 QStringLiteral("( PushButton )"), 1));
  });
  QWidget* popup = window->Popup()->QtWidget();
  window->Popup()->SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return popup->hasFocus(); }));
  // Return in the popup reaches the default button, whose handler counts one press.
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_EQ(presses, 1);

  auto* table = static_cast<QTableWidget*>(window->Table()->QtWidget());
  window->Table()->SetFocus();
  ASSERT_TRUE(WaitUntil([&] { return table->hasFocus(); }));
  // Enter on the table while no cell is being edited also presses the button.
  QTest::keyClick(table, Qt::Key_Enter);
  EXPECT_EQ(presses, 2);

  // Making column 1 a text field lets its cell open a QLineEdit, and Return there ends the edit
  // without pressing the button.
  window->Table()->SetColumnType(1, Listbox::kTextField);
  table->editItem(table->item(0, 1));
  ASSERT_TRUE(
      WaitUntil([&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(presses, 2);

  auto area = window->Result();
  area->SetFocus();
  QWidget* editor = area->QtWidget();
  ASSERT_TRUE(WaitUntil([&] { return editor->hasFocus(); }));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(presses, 2);
  // In the result area Return inserts a line end, which the control reports as CR LF.
  EXPECT_EQ(area->Text(), QStringLiteral("\r\n"));
}

}  // namespace
}  // namespace fw::testing
