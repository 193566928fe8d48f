// The calculator's one menu bar: File with Exit, and Edit with "Clear result window"
// and "&Copy result window" between two separators. The application and the window
// share the one object; the window finds the items by their names.
#pragma once

#include "framework/menus/menu_item.h"
#include "framework/runtime/class_info.h"

namespace kestrava {

class MenuBar1 : public fw::MenuBar {
 public:
  // Builds the whole tree: the File menu, then the Edit menu.
  void Constructor();
  void Untitled0();
  void Untitled1();

  static const fw::ClassInfo& ClassRecord();
  const fw::ClassInfo& Class() const override { return ClassRecord(); }
};

// The shared menu bar, built on the first call. A build that fails stores nothing, so
// the next call builds a complete bar from the beginning.
fw::Ref<MenuBar1> MenuBar1Instance();

// The class initialiser: registers MenuBar1 once, and the release of the shared bar at
// shut-down.
void RegisterMenuBar1Class();

}  // namespace kestrava
