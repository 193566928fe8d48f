// The GUI-thread rule: window, control, menu and application members may only be
// called on the thread that runs the event loop.
#pragma once

namespace fw {

bool IsGuiThread();
// Raises ThreadAccessingUIException when called off the GUI thread.
void RequireGuiThread();

}  // namespace fw
