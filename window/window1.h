// The calculator's one window: the mode and the last edited table cell, the nine
// controls with their handlers, the Edit menu's handlers and the title with the
// version. The framework builds it through the window events that the class binds by
// name (_Layout, CreateControls, AddMenuHandlers, Open); all work then happens in the
// handlers, on the GUI thread.
#pragma once

#include <cstdint>

#include "framework/controls/canvas.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/push_button.h"
#include "framework/controls/text_area.h"
#include "framework/menus/menu_item.h"
#include "framework/runtime/exceptions.h"
#include "framework/windows/window.h"

namespace kestrava {

class Window1 : public fw::Window {
 public:
  // Plain stored values: 1 when the table's third row holds the measured diagonal,
  // and the table cell that the user last edited or clicked.
  std::int64_t diag = 0;
  std::int64_t last_changed_cell_row = 0;
  std::int64_t last_changed_cell_col = 0;

  // Window events.
  void _Layout();
  void CreateControls();
  void AddMenuHandlers(fw::Ref<fw::Object> target);
  void Event_Open();

  // Creates the nine controls, applies their design-time tables and binds their events.
  void _CreateControls0();

  // Control accessors: each looks its control up by name afresh.
  fw::Ref<fw::Listbox> ListBox1();
  fw::Ref<fw::TextArea> EditField1();
  fw::Ref<fw::Label> StaticText1();
  fw::Ref<fw::Label> StaticText2();
  fw::Ref<fw::PushButton> PushButton1();
  fw::Ref<fw::Label> StaticText3();
  fw::Ref<fw::Label> StaticText4();
  fw::Ref<fw::PopupMenu> PopupMenu1();
  fw::Ref<fw::Canvas> Canvas1();

  // Parameter table and mode selector.
  void ListBox1_Change(fw::Ref<fw::Listbox> sender);
  void ListBox1_Open(fw::Ref<fw::Listbox> sender);
  void ListBox1_CellLostFocus(fw::Ref<fw::Listbox> sender, std::int64_t row, std::int64_t column);
  void ListBox1_CellTextChange(fw::Ref<fw::Listbox> sender, std::int64_t row, std::int64_t column);
  bool ListBox1_CellClick(fw::Ref<fw::Listbox> sender, std::int64_t row, std::int64_t column,
                          std::int64_t x, std::int64_t y);
  void PushButton1_Action(fw::Ref<fw::PushButton> sender);
  void PopupMenu1_Change(fw::Ref<fw::PopupMenu> sender);

  // Menu-item accessors: each looks its item up by name in the window's menu bar.
  fw::Ref<fw::MenuItem> EditMenu();
  fw::Ref<fw::MenuItem> UntitledMenu0();
  fw::Ref<fw::MenuItem> EditCopy();
  fw::Ref<fw::MenuItem> EditClear();
  fw::Ref<fw::MenuItem> UntitledMenu1();
  fw::Ref<fw::MenuItem> FileMenu();
  fw::Ref<fw::QuitMenuItem> FileQuit();

  // Edit menu handlers; both return false.
  bool _EditCopy_Action();
  bool _EditClear_Action();

  bool IsEventImplemented(const fw::String& eventName);

  static const fw::ClassInfo& ClassRecord();
  const fw::ClassInfo& Class() const override { return ClassRecord(); }

 private:
  fw::Ref<Window1> Self();
};

// Runs `accessor` on a window that may be none: none raises NilObjectException, the
// accessors' first step, which a member called on a window cannot take.
template <class R>
R Access(const fw::Ref<Window1>& window, R (Window1::*accessor)()) {
  if (!window) fw::RaiseNilObjectException();
  return ((*window).*accessor)();
}

// The default window, created and opened when none is open.
fw::Ref<Window1> Window1Instance();

// The class initialiser: registers Window1 once.
void RegisterWindow1Class();

}  // namespace kestrava
