/*
 * Stands in for the framework's RuntimeAddEventHandler: a null control or handler raises before
 * anything is logged, each other request goes into failing_binding::calls, PushButton1's Action
 * event then throws, and the rest are bound.
 */
#include "failing_event_binding.h"

#include "framework/controls/event_binding.h"
#include "framework/runtime/exceptions.h"

namespace fw {

void RuntimeAddEventHandler(const Ref<Control>& control, int number, const Ref<Delegate>& handler) {
  if (!control || !handler) RaiseNilObjectException();
  kestrava::testing::failing_binding::calls.emplace_back(control->Name().toStdString(), number);
  if (control->Name() == QLatin1String("PushButton1") &&
      number == ControlEvent::kPushButtonAction) {
    throw UnsupportedOperationException(QStringLiteral("binding refused by the test"));
  }
  control->SetEventHandler(number, handler);
}

}  // namespace fw
