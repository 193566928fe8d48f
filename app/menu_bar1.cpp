/*
 * Builds the calculator's menu bar item by item and keeps one shared instance of it. Constructor
 * builds the File part and then the Edit part. Each item is made by NewItem and given its common
 * properties; it is then either added to the bar as a top-level menu or appended to a menu looked
 * up by name, so a top-level menu must be added before anything is appended to it.
 * MenuBar1Instance stores the bar only after its constructor returns.
 */
#include "app/menu_bar1.h"

#include "framework/runtime/finalizers.h"
#include "framework/runtime/new_object.h"
#include "framework/runtime/no_destructor.h"

namespace kestrava {

namespace {

// The program's one menu bar, empty until the first successful build.
fw::NoDestructor<fw::Ref<MenuBar1>> sharedMenuBar;

// Every item gets these same four settings; the name set here is what AppendTo looks the menus up
// by.
void SetProperties(fw::MenuItem& item, const char* name, const fw::String& text) {
  item.SetName(QString::fromLatin1(name));
  item.SetAutoEnabled(true);
  item.SetText(text);
  item.SetVisible(true);
}

// Appends an item to the bar's menu of that name, looked up afresh for every item.
void AppendTo(fw::MenuBar& bar, const char* menuName, const fw::Ref<fw::MenuItem>& item) {
  // A null result, for example when appending to "EditMenu" before Untitled1 has added it, raises
  // instead of dereferencing.
  fw::Ref<fw::MenuItem> menu = bar.Child(QString::fromLatin1(menuName));
  if (!menu) fw::RaiseNilObjectException();
  menu->AddMenu(item);
}

template <class Item>
fw::Ref<Item> NewItem() {
  // Every item is allocated first and then has Constructor called, the same two steps the shared
  // bar takes.
  fw::Ref<Item> item = fw::RuntimeNewObject<Item>();
  item->Constructor();
  return item;
}

}  // namespace

void MenuBar1::Constructor() {
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() {
  auto file = NewItem<fw::MenuItem>();
  SetProperties(*file, "FileMenu", QStringLiteral("&File"));
  file->SetShortcut(QString());
  AddMenu(file);

  auto quit = NewItem<fw::QuitMenuItem>();
  SetProperties(*quit, "FileQuit", QStringLiteral("E&xit"));
  quit->SetShortcut(QString());
  AppendTo(*this, "FileMenu", quit);
}

void MenuBar1::Untitled1() {
  auto edit = NewItem<fw::MenuItem>();
  SetProperties(*edit, "EditMenu", QStringLiteral("&Edit"));
  edit->SetShortcut(QString());
  AddMenu(edit);

  auto firstSeparator = NewItem<fw::MenuItem>();
  // Separators get no SetShortcut call, unlike every other item in the bar.
  SetProperties(*firstSeparator, "UntitledMenu1", QStringLiteral("-"));
  AppendTo(*this, "EditMenu", firstSeparator);

  auto clear = NewItem<fw::MenuItem>();
  SetProperties(*clear, "EditClear", QStringLiteral("Clear result window"));
  clear->SetShortcut(QString());
  AppendTo(*this, "EditMenu", clear);

  auto copy = NewItem<fw::MenuItem>();
  SetProperties(*copy, "EditCopy", QStringLiteral("&Copy result window"));
  copy->SetShortcut(QStringLiteral("Ctrl+c"));
  AppendTo(*this, "EditMenu", copy);

  auto lastSeparator = NewItem<fw::MenuItem>();
  SetProperties(*lastSeparator, "UntitledMenu0", QStringLiteral("-"));
  AppendTo(*this, "EditMenu", lastSeparator);
}

const fw::ClassInfo& MenuBar1::ClassRecord() {
  return fw::ClassRecordFor(
      QStringLiteral("MenuBar1.MenuBar1"), &fw::MenuBar::ClassRecord(), [](fw::ClassInfo& info) {
        info.AddAttribute(QStringLiteral("Deprecated"), QStringLiteral("DesktopMenuBar"));
        // Resets the shared reference when the runtime's finalizers run; start-up runs them after
        // the event loop has ended.
        fw::RuntimeAddFinalizer([] { sharedMenuBar->reset(); });
      });
}

fw::Ref<MenuBar1> MenuBar1Instance() {
  // Later calls return the stored bar, so every caller gets the same object.
  if (*sharedMenuBar) return *sharedMenuBar;
  // Until the constructor has finished, the new bar is held here alone: an exception
  // releases it with whatever items it had.
  fw::Ref<MenuBar1> bar = fw::RuntimeNewObject<MenuBar1>();
  bar->Constructor();
  *sharedMenuBar = bar;
  return bar;
}

void RegisterMenuBar1Class() {
  MenuBar1::ClassRecord();
}

}  // namespace kestrava
