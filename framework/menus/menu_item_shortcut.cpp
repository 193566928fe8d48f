// In a file of its own so that a test can link a double of this call in its place.
#include "framework/menus/menu_item.h"

#include "framework/runtime/gui_thread.h"

namespace fw {

void MenuItem::SetShortcut(const String& shortcut) {
  RequireGuiThread();
  StoreShortcut(shortcut);
}

}  // namespace fw
