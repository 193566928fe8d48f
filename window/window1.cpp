/*
 * Registers Window1 with the framework's class system and provides its default instance.
 * ClassRecord builds the record under the name "Window1.Window1", with Window as its parent. It
 * installs the per-instance initialiser, binds the four window events by name and declares the
 * three integer properties with their setters. _Layout attaches the menu bar and applies the
 * window's design table, and CreateControls delegates to _CreateControls0.
 */
#include "window/window1.h"

#include "app/menu_bar1.h"
#include "framework/runtime/new_object.h"
#include "framework/runtime/property_table.h"
#include "window/design_tables.h"

namespace kestrava {

namespace {
// IsEventImplemented, ClassRecord and Window1Instance all use this one name, so they must stay in
// agreement.
const fw::String kClassName = QStringLiteral("Window1.Window1");

// The per-instance initialiser: the mode starts as corner radius.
void InitProperties(fw::Object& object) {
  // Only diag is reset here; the two cell fields keep their in-class value of 0.
  static_cast<Window1&>(object).diag = 0;
}
}  // namespace

void Window1::_Layout() {
  // The menu bar is attached before the design-time settings are applied.
  SetMenuBar(MenuBar1Instance());
  fw::RuntimeMassPropertySetter(*this, Window1DesignTable());
}

void Window1::CreateControls() {
  _CreateControls0();
}

bool Window1::IsEventImplemented(const fw::String& eventName) {
  return fw::RuntimeUserIsEventHandled(*this, kClassName, eventName);
}

fw::Ref<Window1> Window1::Self() {
  // This needs the window to be owned by a shared_ptr; otherwise shared_from_this throws
  // std::bad_weak_ptr.
  return std::static_pointer_cast<Window1>(shared_from_this());
}

const fw::ClassInfo& Window1::ClassRecord() {
  return fw::ClassRecordFor(kClassName, &fw::Window::ClassRecord(), [](fw::ClassInfo& info) {
    info.SetInstanceInitializer(&InitProperties);
    info.SetIsEventImplemented(&Window1::IsEventImplemented);
    info.BindEvent(QStringLiteral("_Layout"), &Window1::_Layout);
    info.BindEvent(QStringLiteral("CreateControls"), &Window1::CreateControls);
    info.BindEvent(QStringLiteral("AddMenuHandlers"), &Window1::AddMenuHandlers);
    info.BindEvent(QStringLiteral("Open"), &Window1::Event_Open);
    info.AddProperty<Window1, std::int64_t>(
        QStringLiteral("diag"), fw::PropertyType::Int64,
        [](Window1& window, std::int64_t value) { window.diag = value; });
    info.AddProperty<Window1, std::int64_t>(
        QStringLiteral("last_changed_cell_row"), fw::PropertyType::Int64,
        [](Window1& window, std::int64_t value) { window.last_changed_cell_row = value; });
    info.AddProperty<Window1, std::int64_t>(
        QStringLiteral("last_changed_cell_col"), fw::PropertyType::Int64,
        [](Window1& window, std::int64_t value) { window.last_changed_cell_col = value; });
  });
}

fw::Ref<Window1> Window1Instance() {
  fw::Ref<fw::Window> window = fw::RuntimeGetImplicitWindow(kClassName);
  // When no implicit window of this class exists, a new one is created and its Constructor is run.
  // The result is check-cast in either case.
  if (!window) {
    fw::Ref<Window1> created = fw::RuntimeNewObject<Window1>();
    created->Constructor();
    window = created;
  }
  return fw::RuntimeCheckCast<Window1>(window);
}

void RegisterWindow1Class() {
  // Called only for its side effect of building the class record; the return value is discarded.
  Window1::ClassRecord();
}

}  // namespace kestrava
