// In a file of its own so that a test can link a double of this call in its place.
#include "framework/menus/menu_item.h"

#include "framework/runtime/gui_thread.h"

namespace fw {

Ref<MenuItem> MenuItem::Child(const String& name) const {
  RequireGuiThread();
  for (const Ref<MenuItem>& child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

}  // namespace fw
