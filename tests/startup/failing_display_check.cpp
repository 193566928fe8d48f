// A display-driver check that fails, linked in place of the framework's.
#include "framework/application/application.h"
#include "framework/runtime/exceptions.h"

namespace fw {

void Application::_SanityCheckWDDM() {
  throw RuntimeException(QStringLiteral("the display driver check failed"));
}

}  // namespace fw
