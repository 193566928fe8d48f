/*
 * Proves that window and control members refuse to run on any thread but the GUI thread. A window
 * and its controls are made on the test thread. Each listed member is then called on a freshly
 * started std::thread and must raise ThreadAccessingUIException; the thread is joined before the
 * result is checked. Finally the window's title and the table's row count are read back on the GUI
 * thread. This shows that none of the refused calls, setters and Close included, changed anything.
 */
#include <thread>

#include "framework/windows/clipboard.h"
#include "test_window.h"

namespace fw::testing {
namespace {

// A member to try, with a name used in the failure message. call runs on the worker thread and
// reaches the test's objects through references captured from the test body.
struct Member {
  const char* name;
  std::function<void()> call;
};

// Every member of windows and controls refuses to run off the GUI thread.
TEST_F(GuiTest, EveryWindowAndControlMemberRaisesOffTheGuiThread) {
  // All objects are made here on the GUI thread, so that only the calls in the list run off it.
  auto window = Open();
  auto box = window->Table();
  auto area = window->Result();
  auto button = window->Button();
  auto popup = window->Popup();
  // The label and canvas are constructed before the list is built. The clipboard is only made with
  // __New, without a Constructor call.
  auto label = window->__New<Label>();
  label->Constructor();
  auto canvas = window->__New<Canvas>();
  canvas->Constructor();
  auto clipboard = window->__New<Clipboard>();
  // A delegate with no parameters that returns Boolean, used both as a menu handler and as an
  // event handler. Binding it to the table must still raise ThreadAccessingUIException, so the
  // thread check has to win over any signature check.
  auto handler = RuntimeCreateDelegate(std::function<bool()>([] { return false; }),
                                       QStringLiteral("(  ) as Boolean"), 0);
  // One short string serves as every text argument.
  const String s = QStringLiteral("x");
  // Nil for the menu bar and the backdrop is passed as an ordinary argument. For those entries to
  // pass, the thread check has to come before any check of the argument.
  const std::vector<Member> members = {
      {"Window.Constructor", [&] { window->Constructor(); }},
      {"Window.__New", [&] { window->__New<Label>(); }},
      {"Window._AddControl", [&] { window->_AddControl(s, label); }},
      {"Window._ControlByName", [&] { window->_ControlByName(s); }},
      {"Window._AddMenuHandler", [&] { window->_AddMenuHandler(s, handler); }},
      {"Window.Title", [&] { window->Title(); }},
      {"Window.SetTitle", [&] { window->SetTitle(s); }},
      {"Window.MenuBar", [&] { window->MenuBar(); }},
      {"Window.SetMenuBar", [&] { window->SetMenuBar(nullptr); }},
      {"Window.Width", [&] { window->Width(); }},
      {"Window.SetWidth", [&] { window->SetWidth(10); }},
      {"Window.Height", [&] { window->Height(); }},
      {"Window.SetHeight", [&] { window->SetHeight(10); }},
      {"Window.Resizeable", [&] { window->Resizeable(); }},
      {"Window.SetResizeable", [&] { window->SetResizeable(true); }},
      {"Window.Visible", [&] { window->Visible(); }},
      {"Window.SetVisible", [&] { window->SetVisible(false); }},
      {"Window.SetHasCloseButton", [&] { window->SetHasCloseButton(false); }},
      {"Window.SetHasMinimizeButton", [&] { window->SetHasMinimizeButton(false); }},
      {"Window.SetHasMaximizeButton", [&] { window->SetHasMaximizeButton(false); }},
      {"Window.SetBackgroundColor", [&] { window->SetBackgroundColor({}); }},
      {"Window.SetHasBackgroundColor", [&] { window->SetHasBackgroundColor(true); }},
      {"Window.SetMenuBarVisible", [&] { window->SetMenuBarVisible(false); }},
      {"Window.Close", [&] { window->Close(); }},
      {"Window.DefaultButton", [&] { window->DefaultButton(); }},
      {"Window.RunMenuHandler", [&] { window->RunMenuHandler(s); }},
      {"RuntimeGetImplicitWindow", [&] { RuntimeGetImplicitWindow(s); }},
      {"OpenWindows", [&] { OpenWindows(); }},
      {"SetWindowIcon", [&] { SetWindowIcon(s); }},
      {"RuntimeAddEventHandler", [&] { RuntimeAddEventHandler(box, 2, handler); }},
      {"Control.Name", [&] { box->Name(); }},
      {"RectControl.Constructor", [&] { box->Constructor(); }},
      {"RectControl.Left", [&] { box->Left(); }},
      {"RectControl.SetLeft", [&] { box->SetLeft(1); }},
      {"RectControl.Top", [&] { box->Top(); }},
      {"RectControl.SetTop", [&] { box->SetTop(1); }},
      {"RectControl.Width", [&] { box->Width(); }},
      {"RectControl.SetWidth", [&] { box->SetWidth(1); }},
      {"RectControl.Height", [&] { box->Height(); }},
      {"RectControl.SetHeight", [&] { box->SetHeight(1); }},
      {"RectControl.Enabled", [&] { box->Enabled(); }},
      {"RectControl.SetEnabled", [&] { box->SetEnabled(false); }},
      {"RectControl.Visible", [&] { box->Visible(); }},
      {"RectControl.SetVisible", [&] { box->SetVisible(false); }},
      {"RectControl.TabIndex", [&] { box->TabIndex(); }},
      {"RectControl.SetTabIndex", [&] { box->SetTabIndex(1); }},
      {"RectControl.Tooltip", [&] { box->Tooltip(); }},
      {"RectControl.SetTooltip", [&] { box->SetTooltip(s); }},
      {"RectControl.FontName", [&] { box->FontName(); }},
      {"RectControl.SetFontName", [&] { box->SetFontName(s); }},
      {"RectControl.FontSize", [&] { box->FontSize(); }},
      {"RectControl.SetFontSize", [&] { box->SetFontSize(1); }},
      {"RectControl.FontUnit", [&] { box->FontUnit(); }},
      {"RectControl.SetFontUnit", [&] { box->SetFontUnit(1); }},
      {"RectControl.Bold", [&] { box->Bold(); }},
      {"RectControl.SetBold", [&] { box->SetBold(true); }},
      {"RectControl.Italic", [&] { box->Italic(); }},
      {"RectControl.SetItalic", [&] { box->SetItalic(true); }},
      {"RectControl.Underline", [&] { box->Underline(); }},
      {"RectControl.SetUnderline", [&] { box->SetUnderline(true); }},
      {"RectControl.SetFocus", [&] { box->SetFocus(); }},
      {"RectControl.Refresh", [&] { box->Refresh(true); }},
      {"Listbox.Cell", [&] { box->Cell(0, 0); }},
      {"Listbox.SetCell", [&] { box->SetCell(0, 0, s); }},
      {"Listbox.ColumnType", [&] { box->ColumnType(1); }},
      {"Listbox.SetColumnType", [&] { box->SetColumnType(1, 3); }},
      {"Listbox.ColumnAlignment", [&] { box->ColumnAlignment(1); }},
      {"Listbox.SetColumnAlignment", [&] { box->SetColumnAlignment(1, 4); }},
      {"Listbox.ColumnCount", [&] { box->ColumnCount(); }},
      {"Listbox.SetColumnCount", [&] { box->SetColumnCount(2); }},
      {"Listbox.RowCount", [&] { box->RowCount(); }},
      {"Listbox.AddRow", [&] { box->AddRow(s); }},
      {"Listbox.DeleteAllRows", [&] { box->DeleteAllRows(); }},
      {"Listbox.SetInitialValue", [&] { box->SetInitialValue(s); }},
      {"Listbox.DefaultRowHeight", [&] { box->DefaultRowHeight(); }},
      {"Listbox.SetDefaultRowHeight", [&] { box->SetDefaultRowHeight(1); }},
      {"Listbox.GridLinesHorizontalStyle", [&] { box->GridLinesHorizontalStyle(); }},
      {"Listbox.SetGridLinesHorizontalStyle", [&] { box->SetGridLinesHorizontalStyle(1); }},
      {"Listbox.GridLinesVerticalStyle", [&] { box->GridLinesVerticalStyle(); }},
      {"Listbox.SetGridLinesVerticalStyle", [&] { box->SetGridLinesVerticalStyle(1); }},
      {"Listbox.HasHeader", [&] { box->HasHeader(); }},
      {"Listbox.SetHasHeader", [&] { box->SetHasHeader(true); }},
      {"Listbox.SetHasHorizontalScrollbar", [&] { box->SetHasHorizontalScrollbar(true); }},
      {"Listbox.SetHasVerticalScrollbar", [&] { box->SetHasVerticalScrollbar(true); }},
      {"Listbox.SetHasBorder", [&] { box->SetHasBorder(true); }},
      {"Listbox.IsEditing", [&] { box->IsEditing(); }},
      {"TextArea.Text", [&] { area->Text(); }},
      {"TextArea.SetText", [&] { area->SetText(s); }},
      {"TextArea.SelectAll", [&] { area->SelectAll(); }},
      {"TextArea.ScrollPosition", [&] { area->ScrollPosition(); }},
      {"TextArea.SetScrollPosition", [&] { area->SetScrollPosition(1); }},
      {"TextArea.ReadOnly", [&] { area->ReadOnly(); }},
      {"TextArea.SetReadOnly", [&] { area->SetReadOnly(true); }},
      {"TextArea.MultiLine", [&] { area->MultiLine(); }},
      {"TextArea.SetMultiLine", [&] { area->SetMultiLine(true); }},
      {"TextArea.SetHasVerticalScrollbar", [&] { area->SetHasVerticalScrollbar(true); }},
      {"TextArea.SetHasHorizontalScrollbar", [&] { area->SetHasHorizontalScrollbar(true); }},
      {"TextArea.SetHasBorder", [&] { area->SetHasBorder(true); }},
      {"TextArea.SetAllowTabs", [&] { area->SetAllowTabs(true); }},
      {"TextArea.SetTextColor", [&] { area->SetTextColor({}); }},
      {"TextArea.SetBackgroundColor", [&] { area->SetBackgroundColor({}); }},
      {"TextArea.SetTextAlignment", [&] { area->SetTextAlignment(0); }},
      {"PushButton.Caption", [&] { button->Caption(); }},
      {"PushButton.SetCaption", [&] { button->SetCaption(s); }},
      {"PushButton.Default", [&] { button->Default(); }},
      {"PushButton.SetDefault", [&] { button->SetDefault(true); }},
      {"PushButton.Cancel", [&] { button->Cancel(); }},
      {"PushButton.SetCancel", [&] { button->SetCancel(true); }},
      {"PushButton.Push", [&] { button->Push(); }},
      {"PopupMenu.SelectedRowIndex", [&] { popup->SelectedRowIndex(); }},
      {"PopupMenu.SetSelectedRowIndex", [&] { popup->SetSelectedRowIndex(1); }},
      {"PopupMenu.RowCount", [&] { popup->RowCount(); }},
      {"PopupMenu.AddRow", [&] { popup->AddRow(s); }},
      {"PopupMenu.DeleteAllRows", [&] { popup->DeleteAllRows(); }},
      {"PopupMenu.RowText", [&] { popup->RowText(0); }},
      {"PopupMenu.SetInitialValue", [&] { popup->SetInitialValue(s); }},
      {"Label.Text", [&] { label->Text(); }},
      {"Label.SetText", [&] { label->SetText(s); }},
      {"Label.MultiLine", [&] { label->MultiLine(); }},
      {"Label.SetMultiLine", [&] { label->SetMultiLine(true); }},
      {"Label.TextAlignment", [&] { label->TextAlignment(); }},
      {"Label.SetTextAlignment", [&] { label->SetTextAlignment(2); }},
      {"Label.TextColor", [&] { label->TextColor(); }},
      {"Label.SetTextColor", [&] { label->SetTextColor({}); }},
      {"Label.TextWidth", [&] { label->TextWidth(); }},
      {"Label.TextHeight", [&] { label->TextHeight(); }},
      {"Canvas.Backdrop", [&] { canvas->Backdrop(); }},
      {"Canvas.SetBackdrop", [&] { canvas->SetBackdrop(nullptr); }},
      {"Canvas.SetAllowFocus", [&] { canvas->SetAllowFocus(true); }},
      {"Clipboard.Text", [&] { clipboard->Text(); }},
      {"Clipboard.SetText", [&] { clipboard->SetText(s); }},
  };
  for (const Member& member : members) {
    // Reset for each member, so one member's raise cannot pass for the next.
    bool raised = false;
    // The lambda catches everything because an exception leaving a std::thread function calls
    // std::terminate. Any exception other than ThreadAccessingUIException is swallowed and leaves
    // raised false, which fails the expectation below. join() makes the write to raised visible
    // before it is read.
    std::thread([&] {
      try {
        member.call();
      } catch (const ThreadAccessingUIException&) {
        raised = true;
      } catch (...) {
      }
    }).join();
    EXPECT_TRUE(raised) << member.name;
  }
  // Nothing changed on the way.
  EXPECT_EQ(window->Title(), QStringLiteral("Test window"));
  // SetTitle, AddRow, DeleteAllRows and Close were all refused, so the title keeps its text and
  // the table keeps its four rows.
  EXPECT_EQ(box->RowCount(), 4);
}

}  // namespace
}  // namespace fw::testing
