/*
 * Keeps the application object's version fields, auto-quit flag and menu bar, each read and
 * written on the GUI thread only. The class record gives every new Application an instance
 * initializer that makes it the running application, held in a slot that lives for the whole
 * process. getAppObject reads that slot and ReleaseAppObject empties it. A test can install a
 * display-driver check for _SanityCheckWDDM to run.
 */
#include "framework/application/application.h"

#include <QGuiApplication>

#include "framework/runtime/class_info.h"
#include "framework/runtime/gui_thread.h"
#include "framework/runtime/no_destructor.h"

namespace fw {

namespace {
// The runtime's hold on the running application, released by RuntimeExit.
NoDestructor<Ref<Application>> runningApplication;
// Null by default, so _SanityCheckWDDM does nothing unless a test has installed a check.
DisplayDriverCheck installedDisplayDriverCheck = nullptr;
}  // namespace

void SetDisplayDriverCheckForTesting(DisplayDriverCheck check) {
  installedDisplayDriverCheck = check;
}

std::int64_t Application::MajorVersion() const {
  RequireGuiThread();
  return major_;
}

std::int64_t Application::MinorVersion() const {
  RequireGuiThread();
  return minor_;
}

std::int64_t Application::BugVersion() const {
  RequireGuiThread();
  return bug_;
}

std::int64_t Application::NonReleaseVersion() const {
  RequireGuiThread();
  return nonRelease_;
}

std::int64_t Application::StageCode() const {
  RequireGuiThread();
  return stageCode_;
}

String Application::LongVersion() const {
  RequireGuiThread();
  return longVersion_;
}

String Application::ShortVersion() const {
  RequireGuiThread();
  return shortVersion_;
}

String Application::PackageInfo() const {
  RequireGuiThread();
  return packageInfo_;
}

// Overwrites all eight version fields at once. Before the first call each getter returns 0 or an
// empty string.
void Application::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                    std::int64_t nonRelease, std::int64_t stageCode,
                                    const String& longVersion, const String& shortVersion,
                                    const String& packageInfo) {
  RequireGuiThread();
  major_ = major;
  minor_ = minor;
  bug_ = bug;
  nonRelease_ = nonRelease;
  stageCode_ = stageCode;
  longVersion_ = longVersion;
  shortVersion_ = shortVersion;
  packageInfo_ = packageInfo;
}

bool Application::AllowAutoQuit() const {
  RequireGuiThread();
  return allowAutoQuit_;
}

void Application::SetAllowAutoQuit(bool allow) {
  RequireGuiThread();
  allowAutoQuit_ = allow;
  // Before a QGuiApplication exists only the field changes. Once one exists, the flag also decides
  // whether closing the last window ends the event loop.
  if (QGuiApplication::instance() != nullptr) QGuiApplication::setQuitOnLastWindowClosed(allow);
}

Ref<fw::MenuBar> Application::MenuBar() const {
  RequireGuiThread();
  return menuBar_;
}

void Application::SetMenuBar(const Ref<fw::MenuBar>& menuBar) {
  RequireGuiThread();
  menuBar_ = menuBar;
}

void Application::_SanityCheckWDDM() {
  RequireGuiThread();
  if (installedDisplayDriverCheck != nullptr) installedDisplayDriverCheck();
}

const ClassInfo& Application::ClassRecord() {
  // Builds on Object's record and adds the initializer that registers each new Application, so a
  // second Application replaces the first in the slot.
  return ClassRecordFor(QStringLiteral("Application"), &Object::ClassRecord(), [](ClassInfo& info) {
    info.AddAttribute(QStringLiteral("Deprecated"), QStringLiteral("DesktopApplication"));
    // A new application object becomes the running application.
    info.SetInstanceInitializer([](Object& object) {
      *runningApplication = std::static_pointer_cast<Application>(object.shared_from_this());
    });
  });
}

// Empty before any Application is made and after ReleaseAppObject.
Ref<Application> getAppObject() {
  return *runningApplication;
}

void ReleaseAppObject() {
  runningApplication->reset();
}

}  // namespace fw
