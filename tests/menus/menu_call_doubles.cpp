/*
 * Stands in for MenuItem's Child and SetShortcut: Child finds nothing while failingChildLookups is
 * positive, using up one per call, and SetShortcut logs each call before storing it.
 */
#include "menu_call_doubles.h"

#include "framework/menus/menu_item.h"

namespace fw {

Ref<MenuItem> MenuItem::Child(const String& name) const {
  if (menu_doubles::failingChildLookups > 0) {
    --menu_doubles::failingChildLookups;
    return nullptr;
  }
  for (int i = 0; i < Count(); ++i) {
    if (Item(i)->Name() == name) return Item(i);
  }
  return nullptr;
}

void MenuItem::SetShortcut(const String& shortcut) {
  menu_doubles::shortcutCalls.emplace_back(Name(), shortcut);
  StoreShortcut(shortcut);
}

}  // namespace fw
