#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "app/app.h"
#include "app/menu_bar1.h"
#include "framework/application/application.h"
#include "framework/runtime/exceptions.h"
#include "framework/windows/window.h"
#include "startup/startup.h"
#include "window/window1.h"

namespace kestrava {
namespace {

// What the running program is asked to do once its event loop runs; set before
// ApplicationMain, run from a timer that the application's constructor schedules.
std::function<void()> whileRunning;

void ScheduleWhileRunning() {
  QTimer::singleShot(0, [] {
    if (whileRunning) whileRunning();
  });
}

struct RunResult {
  int exitCode = -1;
  bool ranInsideLoop = false;
};

RunResult RunProgram(const QString& commandLine, std::function<void()> inside) {
  // Qt keeps its pre-routines and runs every one at each start: register this one once.
  static const bool scheduled = (qAddPreRoutine(&ScheduleWhileRunning), true);
  (void)scheduled;
  RunResult result;
  whileRunning = [&] {
    result.ranInsideLoop = true;
    inside();
  };
  result.exitCode = ApplicationMain(nullptr, nullptr, commandLine, 1);
  whileRunning = nullptr;
  return result;
}

TEST(Startup, OpensTheWindowWithVersionAndClosesWithExitZero) {
  const RunResult result = RunProgram(QString(), [] {
    std::vector<fw::Ref<fw::Window>> windows = fw::OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    fw::Ref<Window1> window = std::dynamic_pointer_cast<Window1>(windows.front());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Title(), "Kestrava calculator . 2.1");
    // The program's icon, kept beside it, is every window's icon.
    const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(256, 256))) << iconSizes.size();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16))) << iconSizes.size();

    fw::Ref<App> app = AppInstance();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->MajorVersion(), 2);
    EXPECT_EQ(app->MinorVersion(), 1);
    EXPECT_EQ(app->BugVersion(), 0);
    EXPECT_EQ(app->NonReleaseVersion(), 0);
    EXPECT_EQ(app->StageCode(), 3);
    EXPECT_TRUE(app->LongVersion().isEmpty());
    EXPECT_TRUE(app->ShortVersion().isEmpty());
    EXPECT_TRUE(app->PackageInfo().isEmpty());
    EXPECT_TRUE(app->AllowAutoQuit()) << "the application's Open event ran";
    EXPECT_EQ(app->MenuBar(), window->MenuBar());
    EXPECT_EQ(app->MenuBar(), MenuBar1Instance());

    // A further call of the routine opens no second window.
    OpenDefaultWindowCallback();
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
    EXPECT_EQ(Window1Instance(), window);

    window->Close();
  });
  EXPECT_TRUE(result.ranInsideLoop);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(fw::getAppObject(), nullptr) << "the application object is released at exit";
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// The window's File > Exit action, found through the window's own menu bar.
QAction* FileExitAction(const fw::Ref<Window1>& window) {
  auto* bar = window->ContentArea()->window()->findChild<QMenuBar*>();
  if (bar == nullptr) return nullptr;
  for (QAction* menu : bar->actions()) {
    if (menu->text() != QStringLiteral("&File") || menu->menu() == nullptr) continue;
    for (QAction* item : menu->menu()->actions()) {
      if (item->text() == window->FileQuit()->Text()) return item;
    }
  }
  return nullptr;
}

bool AnyWindowShown() {
  const QWidgetList widgets = QApplication::topLevelWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) { return w->isVisible(); });
}

TEST(Startup, FileExitEndsTheProgramWithExitZero) {
  // Exit must end the program by itself: with auto-quit off, a window that merely
  // closes leaves the event loop running, and the deadline below ends it as a failure
  // within seconds instead of the test hanging.
  constexpr int kDeadlineMs = 5000;
  bool exitFound = false;
  bool windowShownBefore = false;
  bool windowShownAfter = true;
  bool deadlinePassed = false;
  const RunResult result = RunProgram(QString(), [&] {
    QTimer::singleShot(kDeadlineMs, QCoreApplication::instance(), [&deadlinePassed] {
      deadlinePassed = true;
      QApplication::closeAllWindows();
      QCoreApplication::quit();
    });
    std::vector<fw::Ref<fw::Window>> windows = fw::OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    fw::Ref<Window1> window = std::dynamic_pointer_cast<Window1>(windows.front());
    ASSERT_TRUE(window);
    AppInstance()->SetAllowAutoQuit(false);
    QAction* exit = FileExitAction(window);
    exitFound = exit != nullptr;
    if (!exit) {
      QCoreApplication::quit();
      return;
    }
    windowShownBefore = AnyWindowShown();
    window.reset();
    windows.clear();
    exit->trigger();
    windowShownAfter = AnyWindowShown();
  });
  EXPECT_TRUE(result.ranInsideLoop) << "the event loop ended before Exit was chosen";
  EXPECT_TRUE(exitFound) << "no E&xit item in the window's File menu";
  EXPECT_TRUE(windowShownBefore);
  EXPECT_FALSE(windowShownAfter) << "Exit left the window open";
  EXPECT_FALSE(deadlinePassed) << "Exit did not end the event loop within " << kDeadlineMs << " ms";
  EXPECT_EQ(result.exitCode, 0);
}

TEST(Startup, CommandLineArgumentsChangeNothing) {
  const RunResult result = RunProgram(
      QStringLiteral("-reverse -style windows -qwindowtitle Hijacked -platform minimal"), [] {
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(QCoreApplication::arguments(), QStringList{QStringLiteral("kestrava")});
        std::vector<fw::Ref<fw::Window>> windows = fw::OpenWindows();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows.front()->Title(), "Kestrava calculator . 2.1");
        for (QWidget* widget : QApplication::topLevelWidgets()) {
          if (widget->isVisible()) {
            EXPECT_EQ(widget->windowTitle(), "Kestrava calculator . 2.1");
          }
        }
        windows.front()->Close();
      });
  EXPECT_EQ(result.exitCode, 0);
}

void RaiseNil(void*) {
  fw::RaiseNilObjectException();
}

void CountCall(void* counter) {
  ++*static_cast<int*>(counter);
}

std::exception_ptr OtherHelper(fw::ProtectedRoutine, void*) {
  return nullptr;
}

// The protected-call delegate as start-up makes it: invoked, it runs the routine through
// ProtectedCallHelper and gives back what the helper returns.
TEST(ProtectedCallDelegate, InvokerReturnsTheHelpersResult) {
  fw::Ref<fw::Delegate> delegate =
      fw::RuntimeCreateDelegate(&InvokeProtectedCallDelegate, &ProtectedCallHelper,
                                QStringLiteral("( Ptr, Ptr ) as Object"), 0);
  EXPECT_EQ(delegate->Routine<fw::ExceptionHelper>(), &ProtectedCallHelper);
  const auto* invoke =
      delegate->As<std::function<std::exception_ptr(fw::ProtectedRoutine, void*)>>();
  ASSERT_NE(invoke, nullptr);

  int calls = 0;
  EXPECT_EQ((*invoke)(&CountCall, &calls), nullptr);
  EXPECT_EQ(calls, 1);
  const std::exception_ptr raised = (*invoke)(&RaiseNil, nullptr);
  ASSERT_TRUE(raised);
  EXPECT_THROW(std::rethrow_exception(raised), fw::NilObjectException);
}

// A delegate made around another routine has no protected-call routine to give: the
// invoker raises instead of calling through a null address.
TEST(ProtectedCallDelegate, InvokerRefusesADelegateAroundAnotherRoutine) {
  fw::Ref<fw::Delegate> wrapped = fw::RuntimeCreateDelegate(
      std::function<std::exception_ptr(fw::ProtectedRoutine, void*)>(&OtherHelper),
      QStringLiteral("( Ptr, Ptr ) as Object"), 0);
  EXPECT_THROW(InvokeProtectedCallDelegate(*wrapped, &RaiseNil, nullptr), fw::NilObjectException);
  fw::Ref<fw::Delegate> noArguments = fw::RuntimeCreateDelegate(
      &fw::RuntimeInvokeRoutine<void>, &OpenDefaultWindowCallback, QStringLiteral("(  )"), 0);
  EXPECT_THROW(InvokeProtectedCallDelegate(*noArguments, &RaiseNil, nullptr),
               fw::NilObjectException);
}

// The start-up installs the program's protected-call routine; the runtime keeps it.
TEST(Startup, InstallsTheProgramsProtectedCallRoutine) {
  fw::ExceptionHelper installed = nullptr;
  const RunResult result = RunProgram(QString(), [&] {
    installed = fw::RuntimeExceptionHelper();
    QCoreApplication::quit();
  });
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(installed, &ProtectedCallHelper);
}

}  // namespace
}  // namespace kestrava
