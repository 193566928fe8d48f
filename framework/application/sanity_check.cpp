// In a file of its own so that a test can link a double of this call in its place.
#include "framework/application/application.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

void Application::_SanityCheckWDDM() {
  RequireGuiThread();
}

}  // namespace fw
