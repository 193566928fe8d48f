/*
 * Collects the framework's class initialisers in one fixed array and runs them ahead of the
 * program's own. Each entry is an instance of Register, which calls that class's ClassRecord so
 * that its class record gets built. The array order puts each base before the classes built on it.
 */
#include "framework/startup/framework_classes.h"

#include "framework/application/application.h"
#include "framework/controls/canvas.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/push_button.h"
#include "framework/controls/text_area.h"
#include "framework/menus/menu_item.h"
#include "framework/runtime/delegate.h"
#include "framework/windows/clipboard.h"
#include "framework/windows/picture.h"
#include "framework/windows/window.h"

namespace fw {

namespace {

template <class T>
void Register() {
  // Only the call's effect is wanted; the returned record is dropped.
  T::ClassRecord();
}

// In dependency order: a class's base registers before it.
constexpr ClassInitializer kFrameworkClasses[] = {
    &Register<Object>,       &Register<Delegate>,    &Register<MenuItem>, &Register<MenuBar>,
    &Register<QuitMenuItem>, &Register<Application>, &Register<Window>,   &Register<Control>,
    &Register<RectControl>,  &Register<Listbox>,     &Register<TextArea>, &Register<PushButton>,
    &Register<PopupMenu>,    &Register<Label>,       &Register<Canvas>,   &Register<Picture>,
    &Register<Clipboard>,
};

}  // namespace

std::span<const ClassInitializer> FrameworkClassInitializers() {
  return kFrameworkClasses;
}

void RuntimePerformInitializers(std::span<const ClassInitializer> programInitializers) {
  // Framework classes go first, so a program class whose base is a framework class finds that
  // base's record already made.
  for (ClassInitializer initializer : FrameworkClassInitializers()) initializer();
  for (ClassInitializer initializer : programInitializers) initializer();
}

}  // namespace fw
