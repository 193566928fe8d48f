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

bool CanOpenDisplay(const QByteArray& display) {
  // The same connection Qt's plug-in makes: DISPLAY, and its authorisation.
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return connected;
}

}  // namespace

void RequireDisplayConnection() {
  if (!QtUsesX11Alone()) return;
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    throw RuntimeException(QStringLiteral("cannot open an X display: DISPLAY is not set"));
  }
  if (!CanOpenDisplay(display)) {
    throw RuntimeException(
        QStringLiteral("cannot open the X display \"%1\"").arg(QString::fromLocal8Bit(display)));
  }
}

}  // namespace fw
