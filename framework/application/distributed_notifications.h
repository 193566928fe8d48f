// The interface through which macOS delivers distributed notifications to the
// application. Other platforms deliver none, so the application's body is empty.
#pragma once

#include "framework/text/string.h"

namespace fw::_MacOSDistributedNotifications {

class iNotify {
 public:
  virtual ~iNotify() = default;
  virtual void _MacOSNotificationReceived(const String& name, void* userInfo, void* object) = 0;
};

}  // namespace fw::_MacOSDistributedNotifications
