// The window's menu side: the Edit menu's copy and clear handlers, bound to the items
// by name, the accessors of the seven menu items, and the version in the title.
#include "app/app.h"
#include "framework/runtime/delegate.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"
#include "framework/text/number_text.h"
#include "framework/windows/clipboard.h"
#include "window/require.h"
#include "window/window1.h"

namespace kestrava {

namespace {

// The flag with which menu-handler delegates are made.
constexpr int kMenuHandlerDelegate = 0;
// The signature given to every menu-handler delegate: no parameters and a Boolean result, which
// matches the two Edit handlers below.
const fw::String kMenuHandlerSignature = QStringLiteral("(  ) as Boolean");

// Each call fetches the window's menu bar afresh. A window with no menu bar raises
// NilObjectException before any lookup. The item found by name is then check-cast to Item.
template <class Item>
fw::Ref<Item> LookupItem(Window1& window, const char* name) {
  fw::Ref<fw::MenuBar> bar = window.MenuBar();
  if (!bar) fw::RaiseNilObjectException();
  return fw::RuntimeCheckCast<Item>(fw::MenuItem::_Lookup(bar, QString::fromLatin1(name)));
}

}  // namespace

fw::Ref<fw::MenuItem> Window1::EditMenu() {
  return LookupItem<fw::MenuItem>(*this, "EditMenu");
}
fw::Ref<fw::MenuItem> Window1::UntitledMenu0() {
  return LookupItem<fw::MenuItem>(*this, "UntitledMenu0");
}
fw::Ref<fw::MenuItem> Window1::EditCopy() {
  return LookupItem<fw::MenuItem>(*this, "EditCopy");
}
fw::Ref<fw::MenuItem> Window1::EditClear() {
  return LookupItem<fw::MenuItem>(*this, "EditClear");
}
fw::Ref<fw::MenuItem> Window1::UntitledMenu1() {
  return LookupItem<fw::MenuItem>(*this, "UntitledMenu1");
}
fw::Ref<fw::MenuItem> Window1::FileMenu() {
  return LookupItem<fw::MenuItem>(*this, "FileMenu");
}
// Unlike the other six accessors, this one casts to QuitMenuItem.
fw::Ref<fw::QuitMenuItem> Window1::FileQuit() {
  return LookupItem<fw::QuitMenuItem>(*this, "FileQuit");
}

// The handlers are bound to the window passed in as target, not to this. If the cast result is
// none, NilObjectException is raised before either handler is added.
void Window1::AddMenuHandlers(fw::Ref<fw::Object> target) {
  fw::Ref<Window1> window = fw::RuntimeCheckCast<Window1>(target);
  if (!window) fw::RaiseNilObjectException();
  _AddMenuHandler(QStringLiteral("EditCopy"),
                  fw::RuntimeCreateDelegate(&Window1::_EditCopy_Action, window,
                                            kMenuHandlerSignature, kMenuHandlerDelegate));
  _AddMenuHandler(QStringLiteral("EditClear"),
                  fw::RuntimeCreateDelegate(&Window1::_EditClear_Action, window,
                                            kMenuHandlerSignature, kMenuHandlerDelegate));
}

// The version is read at open time and appended to the title. For example, a title "Calc" with
// version 2 and 5 becomes "Calc . 2.5".
void Window1::Event_Open() {
  fw::String title = Title();
  title = title + QStringLiteral(" . ");
  title = title + fw::StringStrInt64(Require(AppInstance()).MajorVersion()) + QStringLiteral(".");
  title = title + fw::StringStrInt64(Require(AppInstance()).MinorVersion());
  SetTitle(title);
}

// The field is focused and its whole text is selected before the copy. The field's full text then
// goes onto a newly created clipboard object.
bool Window1::_EditCopy_Action() {
  Require(EditField1()).SetFocus();
  Require(EditField1()).SelectAll();
  fw::Ref<fw::Clipboard> clipboard = __New<fw::Clipboard>();
  Require(clipboard).SetText(Require(EditField1()).Text());
  return false;
}

// Clearing sets the field's text to an empty string.
bool Window1::_EditClear_Action() {
  Require(EditField1()).SetText(fw::String());
  return false;
}

}  // namespace kestrava
