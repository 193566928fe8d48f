// Binding a program's handler to a numbered control event.
#pragma once

#include <functional>

#include "framework/controls/control.h"
#include "framework/runtime/delegate.h"

namespace fw {

// From now on the control runs `handler` each time it raises event `number`. The
// control's class must declare the event, and the delegate's signature text and
// callable type must be those of the event: else UnsupportedOperationException. None
// for the control or the handler raises NilObjectException.
void RuntimeAddEventHandler(const Ref<Control>& control, int number, const Ref<Delegate>& handler);

// A seam for tests, which the program leaves empty: called with the control and the
// event number before each binding is checked and made, so that a test can see the
// bindings asked for and refuse one by raising.
using EventBindingHook = std::function<void(const Control& control, int number)>;
// Installs `hook`; an empty one restores the plain binding.
void SetEventBindingHookForTesting(EventBindingHook hook);

}  // namespace fw
