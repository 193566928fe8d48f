#include "framework/startup/display_connection.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QByteArrayList>

#include "framework/runtime/exceptions.h"

namespace fw {

namespace {

// True when the X11 plug-in is Qt's one choice: QT_QPA_PLATFORM names it alone (options
// may follow after ':'), or names nothing and no Wayland session offers itself, so that
// Qt takes its default on this system. A list of platforms (';') lets Qt fall back.
bool QtUsesX11Alone() {
  const QByteArray requested = qgetenv("QT_QPA_PLATFORM").trimmed();
  if (requested.isEmpty()) {
    return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
           qgetenv("XDG_SESSION_TYPE") != QByteArrayLiteral("wayland");
  }
  return !requested.contains(';') && requested.split(':').front() == QByteArrayLiteral("xcb");
}

}  // namespace

DisplayConnectionProbe::DisplayConnectionProbe(xcb_connection_t* connection)
    : connection_(connection) {}

bool DisplayConnectionProbe::Connected() const {
  return connection_ != nullptr && xcb_connection_has_error(connection_.get()) == 0;
}

void DisplayConnectionProbe::Disconnect::operator()(xcb_connection_t* connection) const {
  xcb_disconnect(connection);
}

DisplayConnectionProbe RequireDisplayConnection() {
  if (!QtUsesX11Alone()) return {};
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    throw RuntimeException(QStringLiteral("cannot open an X display: DISPLAY is not set"));
  }
  // The same connection Qt's plug-in makes: DISPLAY, and its authorisation. xcb always
  // returns a connection object, also a failed one, and it must be freed either way.
  DisplayConnectionProbe probe(xcb_connect(display.constData(), nullptr));
  if (!probe.Connected()) {
    throw RuntimeException(
        QStringLiteral("cannot open the X display \"%1\"").arg(QString::fromLocal8Bit(display)));
  }
  return probe;
}

}  // namespace fw
