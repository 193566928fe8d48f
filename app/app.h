// The calculator's application class: the one running application object, which holds
// the version data that start-up stores and the shared menu bar, and makes the
// application quit when its last window closes.
#pragma once

#include "framework/application/application.h"
#include "framework/runtime/class_info.h"

namespace kestrava {

class App : public fw::Application {
 public:
  // Runs right after allocation; the version data comes later, from start-up.
  void Constructor() {}
  // The application's Open event.
  void Event_Open();
  // Whether the class App binds a handler to the named event.
  bool IsEventImplemented(const fw::String& eventName);

  static const fw::ClassInfo& ClassRecord();
  const fw::ClassInfo& Class() const override { return ClassRecord(); }
};

// The running application object as an App; none when there is none.
fw::Ref<App> AppInstance();

// The class initialiser: registers App once.
void RegisterAppClass();

}  // namespace kestrava
