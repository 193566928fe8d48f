// Raising an event that a class binds by name (a window's `_Layout` or `Open`, the
// application's `Open`): the handler registered for the most derived class runs.
#pragma once

#include <functional>

#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"

namespace fw {

// Runs the handler that `target`'s class binds to `event`; false when it binds none.
template <class... A>
bool RaiseBoundEvent(Object& target, const String& event, A... args) {
  const std::any* handler = target.Class().FindBoundEvent(event);
  if (handler == nullptr) return false;
  const auto* call = std::any_cast<std::function<void(Object&, A...)>>(handler);
  if (call == nullptr) {
    throw UnsupportedOperationException(QStringLiteral("The handler of %1.%2 takes other arguments")
                                            .arg(target.Class().Name(), event));
  }
  (*call)(target, args...);
  return true;
}

}  // namespace fw
