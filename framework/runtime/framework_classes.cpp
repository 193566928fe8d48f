#include "framework/runtime/framework_classes.h"

#include "framework/application/application.h"
#include "framework/menus/menu_item.h"
#include "framework/runtime/delegate.h"

namespace fw {

namespace {

template <class T>
void Register() {
  T::ClassRecord();
}

// In dependency order: a class's base registers before it.
constexpr ClassInitializer kFrameworkClasses[] = {
    &Register<Object>,  &Register<Delegate>,     &Register<MenuItem>,
    &Register<MenuBar>, &Register<QuitMenuItem>, &Register<Application>,
};

}  // namespace

std::span<const ClassInitializer> FrameworkClassInitializers() {
  return kFrameworkClasses;
}

}  // namespace fw
