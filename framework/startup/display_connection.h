// Whether Qt will find a display. Qt's X11 plug-in ends the process with an abort when
// it cannot connect to the X server, and no caller can catch that; so start-up opens
// the display once itself, before Qt does, and fails with a clear exception instead.
#pragma once

#include <memory>

struct xcb_connection_t;

namespace fw {

// The connection that proved the display can be opened. Start-up keeps it until Qt has
// connected: an X server that has no client resets when its last one leaves, and a
// connection Qt makes during that reset fails and aborts the process.
class DisplayConnectionProbe {
 public:
  DisplayConnectionProbe() = default;
  explicit DisplayConnectionProbe(xcb_connection_t* connection);
  bool Connected() const;

 private:
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const;
  };
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
};

// Raises RuntimeException naming the display when Qt would have to use an X server
// that cannot be opened. Does nothing (and holds nothing) when Qt is told to use
// another platform, or may fall back to one.
[[nodiscard]] DisplayConnectionProbe RequireDisplayConnection();

}  // namespace fw
