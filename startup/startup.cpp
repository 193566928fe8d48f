/*
 * Runs the process from the runtime's start to its exit code. ApplicationMain initialises the
 * runtime and the classes, holds any exception from that, and passes it to RunApplication.
 * RunApplication either rethrows that exception into its own handler, or installs the
 * protected-call routine, builds the application object, starts the framework and runs the loop.
 * ShutDown then runs the finalisers. Routines reach the runtime as addresses that RoutineOf reads
 * from short-lived delegates, and each delegate is released when its fw::Ref leaves scope.
 */
#include "startup/startup.h"

#include <functional>

#include "app/app.h"
#include "app/menu_bar1.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/finalizers.h"
#include "framework/runtime/new_object.h"
#include "framework/startup/framework_classes.h"
#include "startup/class_initializers.h"
#include "window/window1.h"

namespace kestrava {

namespace {

using PointerRoutine = std::function<void(void*)>;

// The address of the routine a delegate was made around; a delegate around anything
// else has none to give.
template <class Routine>
Routine RoutineOf(const fw::Delegate& delegate) {
  // A delegate without a routine raises the framework's nil-object exception here, so a null
  // address is never handed on to the runtime.
  const Routine routine = delegate.Routine<Routine>();
  if (routine == nullptr) fw::RaiseNilObjectException();
  return routine;
}

void InstallProtectedCallRoutine() {
  fw::Ref<fw::Delegate> delegate =
      fw::RuntimeCreateDelegate(&InvokeProtectedCallDelegate, &ProtectedCallHelper,
                                QStringLiteral("( Ptr, Ptr ) as Object"), 0);
  // The runtime keeps only the routine's address, never the delegate.
  fw::RuntimeSetExceptionHelper(RoutineOf<fw::ExceptionHelper>(*delegate));
}

}  // namespace

fw::ProgramIdentity ProgramIdentity() {
  return {QStringLiteral("kestrava"), QStringLiteral("../share/kestrava")};
}

int ApplicationMain(void* instance, void* previousInstance, const fw::String& commandLine,
                    int showMode) {
  // Initialisation errors are held rather than thrown, so they reach the runtime's
  // unhandled-exception routine inside RunApplication and ShutDown still runs afterwards.
  std::exception_ptr pending;
  try {
    InitializeRuntime(instance, previousInstance, commandLine, showMode);
  } catch (...) {
    pending = std::current_exception();
  }
  RunApplication(pending);
  return ShutDown();
}

void InitializeRuntime(void* instance, void* previousInstance, const fw::String& commandLine,
                       int showMode) {
  fw::RuntimeInit(instance, previousInstance, commandLine, showMode, ProgramIdentity());
  fw::RuntimePerformInitializers(ProgramClassInitializers());
}

void RunApplication(std::exception_ptr pending) {
  try {
    // Rethrowing inside the try sends an initialisation failure to the same handler as later
    // failures and skips steps 3 onward.
    if (pending) std::rethrow_exception(pending);
    PrepareApplication();
    StartFramework();
    fw::RuntimeRun();
  } catch (...) {
    fw::RuntimeUnhandledException(std::current_exception());
  }
}

void PrepareApplication() {
  InstallProtectedCallRoutine();
  fw::RuntimeDeclareFrameworkVersion(kFrameworkVersion);
  InitializeApplication();
}

void StartFramework() {
  // Released as soon as the framework has started: it keeps only the address.
  fw::Ref<fw::Delegate> delegate = fw::RuntimeCreateDelegate(
      &fw::RuntimeInvokeRoutine<void>, &OpenDefaultWindowCallback, QStringLiteral("(  )"), 0);
  // The framework opens the default window by calling OpenDefaultWindowCallback through this
  // address.
  fw::RunFrameworkInitialization(RoutineOf<fw::OpenDefaultWindowRoutine>(*delegate));
}

int ShutDown() {
  fw::RuntimePerformFinalizers();
  // This result travels back through ApplicationMain and main as the process exit code, after the
  // finalisers have run.
  return fw::RuntimeExit();
}

void InitializeApplication() {
  fw::RuntimeInitExternalClasses();
  fw::InitPluginEntrypoints();
  StartupHook();
  CreateApplicationObject();
  StartupHook();
}

void StartupHook() {}

void CreateApplicationObject() {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  // Constructor is what makes this object the running application that AppInstance returns; the
  // version data and menu bar are set on it after that.
  app->Constructor();
  app->_x_SetVersionData(kMajorVersion, kMinorVersion, kBugVersion, kNonReleaseVersion, kStageFinal,
                         QString(), QString(), QString());
  app->_SanityCheckWDDM();
  app->SetMenuBar(MenuBar1Instance());
}

void OpenDefaultWindowCallback() {
  OpenDefaultWindow();
}

void OpenDefaultWindow() {
  // Only the call matters: the returned window is not kept here.
  Window1Instance();
}

std::exception_ptr ProtectedCallHelper(fw::ProtectedRoutine routine, void* argument) {
  // Released on every path when it goes out of scope.
  fw::Ref<fw::Delegate> delegate = fw::RuntimeCreateDelegate(&fw::RuntimeInvokeRoutine<void, void*>,
                                                             routine, QStringLiteral("( Ptr )"), 0);
  // The routine is called through the "( Ptr )" delegate's PointerRoutine view, not directly.
  try {
    (*delegate->As<PointerRoutine>())(argument);
  } catch (const fw::RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

std::exception_ptr InvokeProtectedCallDelegate(const fw::Delegate& delegate,
                                               fw::ProtectedRoutine routine, void* argument) {
  // A delegate that carries no routine raises nil-object here before anything is called.
  return RoutineOf<fw::ExceptionHelper>(delegate)(routine, argument);
}

}  // namespace kestrava
