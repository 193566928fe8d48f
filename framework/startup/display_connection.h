// Whether Qt will find a display. Qt's X11 plug-in ends the process with an abort when
// it cannot connect to the X server, and no caller can catch that; so start-up opens
// the display once itself, before Qt does, and fails with a clear exception instead.
#pragma once

namespace fw {

// Raises RuntimeException naming the display when Qt would have to use an X server
// that cannot be opened. Does nothing when Qt is told to use another platform, or may
// fall back to one.
void RequireDisplayConnection();

}  // namespace fw
