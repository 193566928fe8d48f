/*
 * Keeps a menu item's own fields and its ordered list of children, and each member first checks
 * that it runs on the GUI thread. Items form a tree through AddMenu; Child, Item and _Lookup read
 * it back and give none rather than raising when nothing matches. A process-wide set of test hooks
 * is empty unless a test installs one. Child asks it before searching, and SetShortcut tells it
 * before the shortcut is stored. The three class records register on first call, each naming its
 * base.
 */
#include "framework/menus/menu_item.h"

#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/gui_thread.h"
#include "framework/runtime/no_destructor.h"

namespace fw {

namespace {
// Shared by every item. A default-constructed set has both functions empty, so each use below
// tests a function before calling it.
NoDestructor<MenuItemHooks> installedHooks;
}  // namespace

void SetMenuItemHooksForTesting(MenuItemHooks hooks) {
  *installedHooks = std::move(hooks);
}

void MenuItem::Constructor() {
  RequireGuiThread();
  visible_ = true;
}

String MenuItem::Name() const {
  RequireGuiThread();
  return name_;
}

void MenuItem::SetName(const String& name) {
  RequireGuiThread();
  name_ = name;
}

String MenuItem::Text() const {
  RequireGuiThread();
  return text_;
}

void MenuItem::SetText(const String& text) {
  RequireGuiThread();
  text_ = text;
}

void MenuItem::SetShortcut(const String& shortcut) {
  RequireGuiThread();
  // The hook sees the new shortcut while shortcut_ still holds the old one.
  if (installedHooks->shortcutSet) installedHooks->shortcutSet(*this, shortcut);
  shortcut_ = shortcut;
}

String MenuItem::Shortcut() const {
  RequireGuiThread();
  return shortcut_;
}

bool MenuItem::AutoEnabled() const {
  RequireGuiThread();
  return autoEnabled_;
}

void MenuItem::SetAutoEnabled(bool autoEnabled) {
  RequireGuiThread();
  autoEnabled_ = autoEnabled;
}

bool MenuItem::Visible() const {
  RequireGuiThread();
  return visible_;
}

void MenuItem::SetVisible(bool visible) {
  RequireGuiThread();
  visible_ = visible;
}

bool MenuItem::IsSeparator() const {
  RequireGuiThread();
  // Only the exact text "-" counts, so a padded or longer text is an ordinary item.
  return text_ == QStringLiteral("-");
}

void MenuItem::AddMenu(const Ref<MenuItem>& item) {
  RequireGuiThread();
  if (!item) RaiseNilObjectException();
  // Names are not checked for duplicates, so Child and _Lookup return the first match.
  children_.push_back(item);
}

Ref<MenuItem> MenuItem::Child(const String& name) const {
  RequireGuiThread();
  if (installedHooks->childLookupFails && installedHooks->childLookupFails(*this, name)) {
    return nullptr;
  }
  for (const Ref<MenuItem>& child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

int MenuItem::Count() const {
  RequireGuiThread();
  return static_cast<int>(children_.size());
}

Ref<MenuItem> MenuItem::Item(int index) const {
  RequireGuiThread();
  // An index out of range, such as -1 or Count(), gives none rather than an exception.
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Ref<MenuItem> MenuItem::_Lookup(const Ref<MenuItem>& root, const String& name) {
  RequireGuiThread();
  if (!root) RaiseNilObjectException();
  // Each child is compared before its own subtree is searched, and that subtree before the next
  // sibling. With File > Recent > Open and a later top-level Open, the nested one is found.
  for (const Ref<MenuItem>& child : root->children_) {
    if (child->name_ == name) return child;
    if (Ref<MenuItem> found = _Lookup(child, name)) return found;
  }
  return nullptr;
}

const ClassInfo& MenuItem::ClassRecord() {
  return ClassRecordFor(QStringLiteral("MenuItem"), &Object::ClassRecord(), [](ClassInfo&) {});
}

const ClassInfo& QuitMenuItem::ClassRecord() {
  return ClassRecordFor(QStringLiteral("QuitMenuItem"), &MenuItem::ClassRecord(),
                        [](ClassInfo&) {});
}

const ClassInfo& MenuBar::ClassRecord() {
  return ClassRecordFor(QStringLiteral("MenuBar"), &MenuItem::ClassRecord(), [](ClassInfo& info) {
    // Marks the class as deprecated, with DesktopMenuBar as the attribute's value.
    info.AddAttribute(QStringLiteral("Deprecated"), QStringLiteral("DesktopMenuBar"));
  });
}

}  // namespace fw
