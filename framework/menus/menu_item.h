// Menus as a plain model: a tree of MenuItem objects with name, text, shortcut and
// flags. A window shows the tree as its Qt menu bar; one tree can serve the
// application and a window at once, and can be built and tested without a display.
// Every member runs on the GUI thread only.
#pragma once

#include <functional>
#include <vector>

#include "framework/runtime/object.h"
#include "framework/text/string.h"

namespace fw {

class MenuItem : public Object {
 public:
  // The parameterless constructor: an enabled, visible item without text or shortcut.
  void Constructor();

  String Name() const;
  void SetName(const String& name);
  // "-" makes the item a separator; "&" marks the next letter as the access key.
  String Text() const;
  void SetText(const String& text);
  // "Ctrl+c" is Control+C; the empty text is no shortcut.
  String Shortcut() const;
  void SetShortcut(const String& shortcut);
  bool AutoEnabled() const;
  void SetAutoEnabled(bool autoEnabled);
  bool Visible() const;
  void SetVisible(bool visible);
  bool IsSeparator() const;

  // Appends `item` as the last child; none raises NilObjectException.
  void AddMenu(const Ref<MenuItem>& item);
  // The direct child with that name, or none.
  Ref<MenuItem> Child(const String& name) const;
  int Count() const;
  Ref<MenuItem> Item(int index) const;
  // The item of that name anywhere below `root` (depth first), or none.
  static Ref<MenuItem> _Lookup(const Ref<MenuItem>& root, const String& name);

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

 private:
  String name_;
  String text_;
  String shortcut_;
  bool autoEnabled_ = false;
  bool visible_ = true;
  std::vector<Ref<MenuItem>> children_;
};

// A seam for tests, which the program leaves empty: asked before every Child look-up
// (true makes it find nothing) and told of every SetShortcut call, so that a test can
// make a menu tree's build fail at a chosen step and see which items had a shortcut set.
struct MenuItemHooks {
  std::function<bool(const MenuItem& parent, const String& name)> childLookupFails;
  std::function<void(const MenuItem& item, const String& shortcut)> shortcutSet;
};
// Installs `hooks` for every menu item; empty hooks restore the plain calls.
void SetMenuItemHooksForTesting(MenuItemHooks hooks);

// The item that ends the application when chosen; no program handler is needed.
class QuitMenuItem : public MenuItem {
 public:
  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }
};

// The root of a menu tree: its children are the menus shown in the bar.
class MenuBar : public MenuItem {
 public:
  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }
};

}  // namespace fw
