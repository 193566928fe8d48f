/*
 * Checks a handler against the event that its control's class declares, and only then stores it on
 * the control, replacing any earlier binding for that number.
 */
#include "framework/controls/event_binding.h"

#include "framework/runtime/exceptions.h"
#include "framework/runtime/gui_thread.h"
#include "framework/runtime/no_destructor.h"

namespace fw {

namespace {
NoDestructor<EventBindingHook> installedHook;
}  // namespace

void SetEventBindingHookForTesting(EventBindingHook hook) {
  *installedHook = std::move(hook);
}

void RuntimeAddEventHandler(const Ref<Control>& control, int number, const Ref<Delegate>& handler) {
  RequireGuiThread();
  if (!control || !handler) RaiseNilObjectException();
  // The test hook runs before any check, so it also sees bindings that would be refused, and it
  // can stop one by raising.
  if (*installedHook) (*installedHook)(*control, number);
  const ClassInfo& cls = control->Class();
  const EventDeclaration* event = cls.FindEvent(number);
  if (event == nullptr) {
    throw UnsupportedOperationException(
        QStringLiteral("%1 has no event number %2").arg(cls.Name()).arg(number));
  }
  if (!handler->HasSignature(event->signature)) {
    throw UnsupportedOperationException(
        QStringLiteral("The handler \"%1\" does not fit %2.%3 \"%4\"")
            .arg(handler->Signature(), cls.Name(), event->name, event->signature));
  }
  // Matching signature text is not enough: the delegate's callable must have exactly the type that
  // RaiseEvent will ask for when the event is raised.
  if (handler->CallableType() != event->handlerType) {
    throw UnsupportedOperationException(
        QStringLiteral("The handler of %1.%2 takes other argument types than \"%3\"")
            .arg(cls.Name(), event->name, event->signature));
  }
  control->SetEventHandler(number, handler);
}

}  // namespace fw
