/*
 * Builds App's class record on top of the framework Application record, binding the Open handler
 * and the handled-event check. AppInstance casts the runtime's application object to App, and
 * RegisterAppClass creates the record simply by asking for it.
 */
#include "app/app.h"

#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"

namespace kestrava {

namespace {
const fw::String kClassName = QStringLiteral("App");
}

void App::Event_Open() {
  fw::Ref<App> app = AppInstance();
  // An empty reference raises the runtime's nil-object exception instead of being used.
  if (!app) fw::RaiseNilObjectException();
  app->SetAllowAutoQuit(true);
}

bool App::IsEventImplemented(const fw::String& eventName) {
  return fw::RuntimeUserIsEventHandled(*this, kClassName, eventName);
}

const fw::ClassInfo& App::ClassRecord() {
  return fw::ClassRecordFor(kClassName, &fw::Application::ClassRecord(), [](fw::ClassInfo& info) {
    info.AddAttribute(QStringLiteral("Deprecated"), QStringLiteral("DesktopApplication"));
    info.BindEvent(QStringLiteral("Open"), &App::Event_Open);
    info.SetIsEventImplemented(&App::IsEventImplemented);
  });
}

fw::Ref<App> AppInstance() {
  return fw::RuntimeCheckCast<App>(fw::getAppObject());
}

void RegisterAppClass() {
  App::ClassRecord();
}

}  // namespace kestrava
