// Allocation and casts of framework objects.
#pragma once

#include <utility>

#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/object.h"

namespace fw {

// Allocates an object of class T (registering the class on first use) and runs the
// per-instance initialisers of its class and its bases.
template <class T, class... Args>
Ref<T> RuntimeNewObject(Args&&... args) {
  const ClassInfo& record = T::ClassRecord();
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  record.InitializeInstance(*object);
  return object;
}

// The same object typed as T; none stays none, and an object of another class raises
// IllegalCastException.
template <class T, class U>
Ref<T> RuntimeCheckCast(const Ref<U>& object) {
  if (!object) return nullptr;
  auto cast = std::dynamic_pointer_cast<T>(object);
  if (!cast) {
    throw IllegalCastException(
        QStringLiteral("%1 is not a %2").arg(object->Class().Name(), T::ClassRecord().Name()));
  }
  return cast;
}

}  // namespace fw
