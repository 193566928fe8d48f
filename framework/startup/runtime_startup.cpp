#include "framework/startup/runtime_startup.h"

#include <QApplication>
#include <QFileInfo>

#include "framework/application/application.h"
#include "framework/controls/system_font.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/class_info.h"
#include "framework/runtime/no_destructor.h"
#include "framework/runtime/protected_call.h"
#include "framework/startup/display_connection.h"
#include "framework/startup/framework_classes.h"
#include "framework/windows/picture.h"
#include "framework/windows/window.h"

namespace fw {

namespace {

// Qt keeps pointers to argc and argv for the application's lifetime; they stay valid
// until the process ends.
int qtArgumentCount = 1;
NoDestructor<QByteArray> qtProgramName;
char* qtArguments[] = {nullptr, nullptr};

// Made by RuntimeInit, deleted by RuntimeExit; never by the exit handlers, which may
// run while its event loop is still on the stack.
QApplication* qtApplication = nullptr;
String commandLine;
double frameworkVersion = 0;
// A run that never reached its event loop failed to start.
bool eventLoopRan = false;

}  // namespace

int RuntimeInit(void*, void*, const String& programCommandLine, int,
                const ProgramIdentity& program) {
  commandLine = programCommandLine;
  eventLoopRan = false;
  SetPictureStoreFolder(program.dataFolder);
  if (QCoreApplication::instance() == nullptr) {
    // Held until Qt has connected to the same display.
    const DisplayConnectionProbe display = RequireDisplayConnection();
    *qtProgramName = program.name.toLocal8Bit();
    qtArguments[0] = qtProgramName->data();
    qtApplication = new QApplication(qtArgumentCount, qtArguments);
  }
  // Menus, lists and every text no control sets show the framework's face too.
  UseSystemFontEverywhere();
  // The application object decides, once its Open event has run.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Every window shows the program's icon, kept beside the program under its name.
  const QFileInfo programFile(QCoreApplication::applicationFilePath());
  SetWindowIcon(programFile.absolutePath() + QLatin1Char('/') + programFile.completeBaseName() +
                QStringLiteral(".ico"));
  return 0;
}

String RuntimeCommandLine() {
  return commandLine;
}

void RuntimeDeclareFrameworkVersion(double version) {
  frameworkVersion = version;
}

double RuntimeFrameworkVersion() {
  return frameworkVersion;
}

void RuntimeInitExternalClasses() {
  for (ClassInitializer initializer : FrameworkClassInitializers()) initializer();
}

void InitPluginEntrypoints() {}

void RunFrameworkInitialization(OpenDefaultWindowRoutine openDefaultWindow) {
  if (Ref<Application> app = getAppObject()) {
    CallProtected([&] { RaiseBoundEvent(*app, QStringLiteral("Open")); });
  }
  if (openDefaultWindow != nullptr) openDefaultWindow();
}

void RuntimeRun() {
  eventLoopRan = true;
  if (Ref<Application> app = getAppObject()) {
    QGuiApplication::setQuitOnLastWindowClosed(app->AllowAutoQuit());
  }
  QApplication::exec();
}

int RuntimeExit() {
  // Without Qt (start-up failed before it) there is no window to close.
  if (QCoreApplication::instance() != nullptr) {
    // Windows still open after a quit go before Qt does.
    for (const Ref<Window>& window : OpenWindows()) window->Close();
  }
  ReleaseAppObject();
  if (QCoreApplication::instance() != nullptr) {
    // A released window's widgets are only deleted later, and Qt deletes no top-level
    // widget when it goes: they go now, while Qt is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  delete qtApplication;
  qtApplication = nullptr;
  return eventLoopRan ? 0 : 1;
}

}  // namespace fw
