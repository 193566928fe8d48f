#include "framework/controls/event_binding.h"

#include "framework/runtime/exceptions.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

namespace {

// Signature texts are compared without regard to the spacing inside them.
String Normalized(const String& signature) {
  String result;
  for (QChar c : signature) {
    if (!c.isSpace()) result.append(c);
  }
  return result;
}

}  // namespace

void RuntimeAddEventHandler(const Ref<Control>& control, int number, const Ref<Delegate>& handler) {
  RequireGuiThread();
  if (!control || !handler) RaiseNilObjectException();
  const ClassInfo& cls = control->Class();
  const EventDeclaration* event = cls.FindEvent(number);
  if (event == nullptr) {
    throw UnsupportedOperationException(
        QStringLiteral("%1 has no event number %2").arg(cls.Name()).arg(number));
  }
  if (Normalized(handler->Signature()).compare(Normalized(event->signature), Qt::CaseInsensitive) !=
      0) {
    throw UnsupportedOperationException(
        QStringLiteral("The handler \"%1\" does not fit %2.%3 \"%4\"")
            .arg(handler->Signature(), cls.Name(), event->name, event->signature));
  }
  if (handler->CallableType() != event->handlerType) {
    throw UnsupportedOperationException(
        QStringLiteral("The handler of %1.%2 takes other argument types than \"%3\"")
            .arg(cls.Name(), event->name, event->signature));
  }
  control->SetEventHandler(number, handler);
}

}  // namespace fw
