// The framework widget tests' window: a window class that records its bound events and
// builds one control of each kind, and a fixture that opens it, on the GUI tests'
// shared base.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "framework/controls/canvas.h"
#include "framework/controls/event_binding.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/push_button.h"
#include "framework/controls/text_area.h"
#include "framework/runtime/class_info.h"
#include "framework/runtime/property_table.h"
#include "framework/windows/window.h"
#include "gui_fixture.h"

namespace fw::testing {

using testing_support::WaitUntil;
using testing_support::WaitUntilQueueIsEmpty;

// A window with a table, a result area, a button and a selector; it records the
// events it receives. `build` runs inside CreateControls, after the controls exist.
class TestWindow : public Window {
 public:
  // Each bound event appends a name here in the order the framework raises it; the constructor
  // test compares the whole sequence, so a new entry changes that test's expectation.
  std::vector<std::string> log;
  // Empty by default; when set, CreateControls calls it last, after all four controls have been
  // added, so it can look them up by name and bind handlers the way a program does.
  std::function<void(TestWindow&)> build;

  // The 400 by 300 size and the fixed size set here are what the content-area test measures
  // underneath the menu bar.
  void Layout() {
    log.push_back("_Layout");
    SetWidth(400);
    SetHeight(300);
    SetResizeable(false);
    SetTitle(QStringLiteral("Test window"));
  }
  void CreateControls() {
    log.push_back("CreateControls");
    // Each control goes through __New, then Constructor, then _AddControl under a name, and the
    // accessors below look it up by that same name.
    auto listbox = __New<Listbox>();
    listbox->Constructor();
    _AddControl(QStringLiteral("Table"), listbox);
    // The table is set up through one property table. Its InitialValue separates columns with tabs
    // and rows with CR LF, so the table starts with four rows of two cells.
    RuntimeMassPropertySetter(
        *listbox, PropertyTableBuilder()
                      .Int64("Left", 10)
                      .Int64("Top", 10)
                      .Int64("Width", 192)
                      .Int64("Height", 100)
                      .Int64("ColumnCount", 2)
                      .Int64("DefaultRowHeight", 24)
                      .Text("InitialValue", QStringLiteral("Wire height\t16\r\nWire "
                                                           "breadth\t22\r\nCorner "
                                                           "radius\t2\r\nSlot width\t18.5"))
                      .Bytes());
    auto area = __New<TextArea>();
    area->Constructor();
    _AddControl(QStringLiteral("Result"), area);
    area->SetLeft(210);
    area->SetTop(10);
    area->SetWidth(180);
    area->SetHeight(200);
    auto button = __New<PushButton>();
    button->Constructor();
    _AddControl(QStringLiteral("Button"), button);
    button->SetLeft(10);
    button->SetTop(120);
    button->SetWidth(100);
    button->SetHeight(24);
    button->SetCaption(QStringLiteral("Calculate"));
    button->SetDefault(true);
    auto popup = __New<PopupMenu>();
    popup->Constructor();
    _AddControl(QStringLiteral("Popup"), popup);
    popup->SetLeft(10);
    popup->SetTop(150);
    popup->SetWidth(190);
    popup->SetHeight(24);
    popup->SetInitialValue(QStringLiteral("Corner radius\r\nDiagonal measurement"));
    popup->SetSelectedRowIndex(0);
    // Runs after every control exists, so handlers bound here see all four controls.
    if (build) build(*this);
  }
  // Logs whether the object passed in is this window itself or some other object.
  void AddMenuHandlers(Ref<Object> window) {
    log.push_back(window.get() == this ? "AddMenuHandlers(self)" : "AddMenuHandlers(other)");
  }
  // Logs whether the frame is already visible when Open arrives; the constructor test expects
  // "Open(shown)".
  void OpenEvent() { log.push_back(ContentArea()->window()->isVisible() ? "Open(shown)" : "Open"); }

  // static_pointer_cast does not check the type, so each name must have been added with the
  // matching control type; an unknown name yields whatever _ControlByName returns, which the
  // window test expects to be null.
  Ref<Listbox> Table() {
    return std::static_pointer_cast<Listbox>(_ControlByName(QStringLiteral("Table")));
  }
  Ref<TextArea> Result() {
    return std::static_pointer_cast<TextArea>(_ControlByName(QStringLiteral("Result")));
  }
  Ref<PushButton> Button() {
    return std::static_pointer_cast<PushButton>(_ControlByName(QStringLiteral("Button")));
  }
  Ref<PopupMenu> Popup() {
    return std::static_pointer_cast<PopupMenu>(_ControlByName(QStringLiteral("Popup")));
  }

  // Registers the class as "Tests.TestWindow" with Window's record as its parent and binds each
  // event name to its method; the implicit-window lookup uses this same name.
  static const ClassInfo& ClassRecord() {
    return ClassRecordFor(
        QStringLiteral("Tests.TestWindow"), &Window::ClassRecord(), [](ClassInfo& info) {
          info.BindEvent(QStringLiteral("_Layout"), &TestWindow::Layout);
          info.BindEvent(QStringLiteral("CreateControls"), &TestWindow::CreateControls);
          info.BindEvent(QStringLiteral("AddMenuHandlers"), &TestWindow::AddMenuHandlers);
          info.BindEvent(QStringLiteral("Open"), &TestWindow::OpenEvent);
        });
  }
  const ClassInfo& Class() const override { return ClassRecord(); }
};

// Opens a TestWindow, shown and active; closes every open window at the end.
class GuiTest : public testing_support::GuiTest {
 protected:
  // build has to be set before Constructor, because Constructor raises CreateControls. If the
  // frame does not become active, the test fails non-fatally and the window is returned anyway.
  Ref<TestWindow> Open(std::function<void(TestWindow&)> build = {}) {
    auto window = RuntimeNewObject<TestWindow>();
    window->build = std::move(build);
    window->Constructor();
    QWidget* frame = window->ContentArea()->window();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    return window;
  }
  void TearDown() override {
    // Closes every open window, then delivers the deferred deletions so the Qt widgets are
    // destroyed before the base fixture tears down.
    for (const Ref<Window>& window : OpenWindows()) window->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testing_support::GuiTest::TearDown();
  }
};

}  // namespace fw::testing
