#include "framework/runtime/gui_thread.h"

#include <QCoreApplication>
#include <QThread>
#include <thread>

#include "framework/runtime/exceptions.h"

namespace fw {

namespace {
// Static initialisation runs on the process's main thread, which becomes the GUI
// thread; once Qt runs, its application object's thread decides.
const std::thread::id mainThread = std::this_thread::get_id();
}  // namespace

bool IsGuiThread() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    return QThread::currentThread() == app->thread();
  }
  return std::this_thread::get_id() == mainThread;
}

void RequireGuiThread() {
  if (!IsGuiThread()) {
    throw ThreadAccessingUIException(
        QStringLiteral("User interface members may only be used on the main thread."));
  }
}

}  // namespace fw
