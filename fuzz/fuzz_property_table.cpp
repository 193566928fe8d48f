// libFuzzer target for the design-time property table decoder: any table bytes applied
// to a fresh object of one of the classes that take such tables, the window and each
// control among them, with their real widgets on Qt's offscreen platform.
//
// Input layout: byte 0 picks the class (see kSubjects, taken modulo their count); the
// rest is the table, handed over in place so that the address sanitizer sees any read
// past its end. A table the class cannot take must raise the framework's exception;
// any other exception escapes and libFuzzer reports it.
#include <QApplication>
#include <QByteArrayView>
#include <QEvent>
#include <cstddef>
#include <cstdint>

#include "framework/controls/canvas.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/push_button.h"
#include "framework/controls/text_area.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"
#include "framework/runtime/property_table.h"
#include "framework/windows/window.h"
#include "fuzz/all_types_subject.h"

namespace {

// The object under test, and the window that holds it when it is a control.
struct Subject {
  fw::Ref<fw::Object> object;
  fw::Ref<fw::Window> host;
};

template <class T>
Subject NewObject() {
  return {fw::RuntimeNewObject<T>(), nullptr};
}

// A control made as the window's control-creation step makes one: allocated by its
// window, constructed and registered, before its table is applied.
template <class T>
Subject NewControl() {
  fw::Ref<fw::Window> host = fw::RuntimeNewObject<fw::Window>();
  fw::Ref<T> control = host->__New<T>();
  control->Constructor();
  host->_AddControl(QStringLiteral("Fuzzed"), control);
  return {control, host};
}

// The order is part of the corpus's format: append, never reorder.
Subject (*const kSubjects[])() = {
    &NewObject<kestrava::fuzz::AllTypesSubject>,
    &NewObject<fw::Window>,
    &NewControl<fw::Listbox>,
    &NewControl<fw::TextArea>,
    &NewControl<fw::Label>,
    &NewControl<fw::PushButton>,
    &NewControl<fw::PopupMenu>,
    &NewControl<fw::Canvas>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program's name: the rest are libFuzzer's flags.
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QApplication* const app = new QApplication(qtArgc, qtArgv);
  (void)app;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QByteArrayView table(data + 1, static_cast<qsizetype>(size - 1));
  {
    const Subject subject = kSubjects[data[0] % std::size(kSubjects)]();
    try {
      fw::RuntimeMassPropertySetter(*subject.object, table);
    } catch (const fw::RuntimeException&) {
      // The damaged table was refused as it should be.
    }
  }
  // What a turn of the event loop would do: deliver what the widgets posted (left alone,
  // those events pile up and every later post searches them), then delete the windows'
  // frames, which go only at such a turn.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
