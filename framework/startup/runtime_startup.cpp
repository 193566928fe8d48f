#include "framework/startup/runtime_startup.h"

#include <QApplication>
#include <QFileInfo>
#include <memory>

#include "framework/application/application.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/class_info.h"
#include "framework/runtime/framework_classes.h"
#include "framework/runtime/protected_call.h"
#include "framework/windows/window.h"

namespace fw {

namespace {

// Qt keeps pointers to argc and argv for the application's lifetime.
int qtArgumentCount = 1;
char qtProgramName[] = "kestrava";
char* qtArguments[] = {qtProgramName, nullptr};

std::unique_ptr<QApplication> qtApplication;
String commandLine;
double frameworkVersion = 0;
// A run that never reached its event loop failed to start.
bool eventLoopRan = false;

}  // namespace

int RuntimeInit(void*, void*, const String& programCommandLine, int) {
  commandLine = programCommandLine;
  if (QCoreApplication::instance() == nullptr) {
    qtApplication = std::make_unique<QApplication>(qtArgumentCount, qtArguments);
  }
  // The application object decides, once its Open event has run.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Every window shows the program's icon, kept beside the program under its name.
  const QFileInfo program(QCoreApplication::applicationFilePath());
  SetWindowIcon(program.absolutePath() + QLatin1Char('/') + program.completeBaseName() +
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
  // Windows still open after a quit go before Qt does.
  for (const Ref<Window>& window : OpenWindows()) window->Close();
  ReleaseAppObject();
  qtApplication.reset();
  return eventLoopRan ? 0 : 1;
}

}  // namespace fw
