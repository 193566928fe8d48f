// The application object: version fields, the auto-quit flag and the application's
// menu bar. The runtime holds the one running application; getAppObject returns it.
// Every member runs on the GUI thread only.
#pragma once

#include <cstdint>

#include "framework/application/distributed_notifications.h"
#include "framework/menus/menu_item.h"
#include "framework/runtime/object.h"
#include "framework/text/string.h"

namespace fw {

class Application : public Object, public _MacOSDistributedNotifications::iNotify {
 public:
  // Notifications reach only macOS applications: nothing to do here.
  void _MacOSNotificationReceived(const String&, void*, void*) override {}

  std::int64_t MajorVersion() const;
  std::int64_t MinorVersion() const;
  std::int64_t BugVersion() const;
  std::int64_t NonReleaseVersion() const;
  std::int64_t StageCode() const;
  String LongVersion() const;
  String ShortVersion() const;
  String PackageInfo() const;
  // The one writer of the version fields.
  void _x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                         std::int64_t nonRelease, std::int64_t stageCode, const String& longVersion,
                         const String& shortVersion, const String& packageInfo);

  // When true, the event loop ends as the last window closes.
  bool AllowAutoQuit() const;
  void SetAllowAutoQuit(bool allow);

  Ref<fw::MenuBar> MenuBar() const;
  void SetMenuBar(const Ref<fw::MenuBar>& menuBar);

  // The display-driver check at start: this platform has nothing to check.
  void _SanityCheckWDDM();

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

 private:
  std::int64_t major_ = 0;
  std::int64_t minor_ = 0;
  std::int64_t bug_ = 0;
  std::int64_t nonRelease_ = 0;
  std::int64_t stageCode_ = 0;
  String longVersion_;
  String shortVersion_;
  String packageInfo_;
  bool allowAutoQuit_ = false;
  Ref<fw::MenuBar> menuBar_;
};

// A seam for tests, which the program leaves empty: a display-driver check that
// _SanityCheckWDDM runs in place of the platform's, so that a test can make the start fail.
using DisplayDriverCheck = void (*)();
// Installs `check`; none restores the platform's.
void SetDisplayDriverCheckForTesting(DisplayDriverCheck check);

// The running application object, or none before one is made.
Ref<Application> getAppObject();
// Releases the running application (at shut-down).
void ReleaseAppObject();

}  // namespace fw
