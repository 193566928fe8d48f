// The window's nine controls: created one after the other, each registered under its
// name, then given its design-time table, and only then bound to its handlers, so that
// the initial rows and selection reach no handler.
#include <functional>

#include "framework/controls/event_binding.h"
#include "framework/runtime/delegate.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"
#include "framework/runtime/property_table.h"
#include "window/design_tables.h"
#include "window/window1.h"
#include "window/wire_in_slot_picture.h"

namespace kestrava {

namespace {

// The flag with which control-event delegates are made.
constexpr int kControlEventDelegate = 1;

// Every accessor and both setup helpers reach a control only through this name lookup, so each
// name here must match the one given to AddControl.
template <class Control>
fw::Ref<Control> Lookup(Window1& window, const char* name) {
  return fw::RuntimeCheckCast<Control>(window._ControlByName(QString::fromLatin1(name)));
}

// Steps 1 to 3 for every control: allocate, construct, register.
template <class Control>
void AddControl(Window1& window, const char* name) {
  fw::Ref<Control> control = window.__New<Control>();
  control->Constructor();
  // Registration must come before ApplyDesignTable and Bind, since both find the control by this
  // name.
  window._AddControl(QString::fromLatin1(name), control);
}

template <class Control>
void ApplyDesignTable(Window1& window, const char* name, const QByteArray& table) {
  fw::Ref<Control> control = Lookup<Control>(window, name);
  // A lookup that yields nothing raises the nil-object exception instead of applying the table.
  if (!control) fw::RaiseNilObjectException();
  fw::RuntimeMassPropertySetter(*control, table);
}

// The handler is a Window1 member function; the signature text lists its parameter types, for
// example "( Listbox, Integer, Integer )" for the cell events that pass a row and a column.
template <class Control, class R, class... A>
void Bind(Window1& window, fw::Ref<Window1> self, const char* name, int event,
          R (Window1::*handler)(A...), const char* signature) {
  fw::Ref<Control> control = Lookup<Control>(window, name);
  // The delegate pairs the handler with self, so the event calls back into this same window.
  fw::Ref<fw::Delegate> delegate = fw::RuntimeCreateDelegate(
      handler, self, QString::fromLatin1(signature), kControlEventDelegate);
  fw::RuntimeAddEventHandler(control, event, delegate);
}

}  // namespace

void Window1::_CreateControls0() {
  namespace Event = fw::ControlEvent;
  // Taken once and passed to every Bind below.
  fw::Ref<Window1> self = Self();

  // ListBox1 holds the four parameter rows that PushButton1_Action reads by row and kValueColumn;
  // its five handlers are bound only after its table.
  AddControl<fw::Listbox>(*this, "ListBox1");
  ApplyDesignTable<fw::Listbox>(*this, "ListBox1", ListBox1DesignTable());
  Bind<fw::Listbox>(*this, self, "ListBox1", Event::kListboxChange, &Window1::ListBox1_Change,
                    "( Listbox )");
  Bind<fw::Listbox>(*this, self, "ListBox1", Event::kOpen, &Window1::ListBox1_Open, "( Listbox )");
  Bind<fw::Listbox>(*this, self, "ListBox1", Event::kListboxCellLostFocus,
                    &Window1::ListBox1_CellLostFocus, "( Listbox, Integer, Integer )");
  Bind<fw::Listbox>(*this, self, "ListBox1", Event::kListboxCellTextChange,
                    &Window1::ListBox1_CellTextChange, "( Listbox, Integer, Integer )");
  Bind<fw::Listbox>(*this, self, "ListBox1", Event::kListboxCellClick, &Window1::ListBox1_CellClick,
                    "( Listbox, Integer, Integer, Integer, Integer ) as Boolean");

  // EditField1 gets no handlers; PushButton1_Action appends each report block to it and scrolls
  // it.
  AddControl<fw::TextArea>(*this, "EditField1");
  ApplyDesignTable<fw::TextArea>(*this, "EditField1", EditField1DesignTable());

  // The four labels only show text and receive no handlers.
  AddControl<fw::Label>(*this, "StaticText1");
  ApplyDesignTable<fw::Label>(*this, "StaticText1", StaticText1DesignTable());

  AddControl<fw::Label>(*this, "StaticText2");
  ApplyDesignTable<fw::Label>(*this, "StaticText2", StaticText2DesignTable());

  // PushButton1 has a single handler, the Action that runs the calculation.
  AddControl<fw::PushButton>(*this, "PushButton1");
  ApplyDesignTable<fw::PushButton>(*this, "PushButton1", PushButton1DesignTable());
  Bind<fw::PushButton>(*this, self, "PushButton1", Event::kPushButtonAction,
                       &Window1::PushButton1_Action, "( PushButton )");

  AddControl<fw::Label>(*this, "StaticText3");
  ApplyDesignTable<fw::Label>(*this, "StaticText3", StaticText3DesignTable());

  AddControl<fw::Label>(*this, "StaticText4");
  ApplyDesignTable<fw::Label>(*this, "StaticText4", StaticText4DesignTable());

  // The PopupMenu1 change handler is bound after its table, so the table's initial selection
  // raises no change event.
  AddControl<fw::PopupMenu>(*this, "PopupMenu1");
  ApplyDesignTable<fw::PopupMenu>(*this, "PopupMenu1", PopupMenu1DesignTable());
  Bind<fw::PopupMenu>(*this, self, "PopupMenu1", Event::kPopupMenuChange,
                      &Window1::PopupMenu1_Change, "( PopupMenu )");

  // Canvas1 has no handlers; it is looked up right after registration and given the picture as
  // backdrop before its design table is applied.
  AddControl<fw::Canvas>(*this, "Canvas1");
  {
    fw::Ref<fw::Canvas> canvas = Lookup<fw::Canvas>(*this, "Canvas1");
    // Same nil check as in ApplyDesignTable.
    if (!canvas) fw::RaiseNilObjectException();
    canvas->SetBackdrop(WireInSlotPicture());
  }
  ApplyDesignTable<fw::Canvas>(*this, "Canvas1", Canvas1DesignTable());
}

// Each accessor repeats the lookup by name on every call; nothing is cached, so the names must
// stay in step with _CreateControls0.
fw::Ref<fw::Listbox> Window1::ListBox1() {
  return Lookup<fw::Listbox>(*this, "ListBox1");
}
fw::Ref<fw::TextArea> Window1::EditField1() {
  return Lookup<fw::TextArea>(*this, "EditField1");
}
fw::Ref<fw::Label> Window1::StaticText1() {
  return Lookup<fw::Label>(*this, "StaticText1");
}
fw::Ref<fw::Label> Window1::StaticText2() {
  return Lookup<fw::Label>(*this, "StaticText2");
}
fw::Ref<fw::PushButton> Window1::PushButton1() {
  return Lookup<fw::PushButton>(*this, "PushButton1");
}
fw::Ref<fw::Label> Window1::StaticText3() {
  return Lookup<fw::Label>(*this, "StaticText3");
}
fw::Ref<fw::Label> Window1::StaticText4() {
  return Lookup<fw::Label>(*this, "StaticText4");
}
fw::Ref<fw::PopupMenu> Window1::PopupMenu1() {
  return Lookup<fw::PopupMenu>(*this, "PopupMenu1");
}
fw::Ref<fw::Canvas> Window1::Canvas1() {
  return Lookup<fw::Canvas>(*this, "Canvas1");
}

}  // namespace kestrava
