/*
 * Drives the process from runtime initialisation to exit, and supplies the helper the runtime uses
 * for protected calls. ApplicationMain runs the class initialisers and catches any exception they
 * raise. It hands that exception to RunApplication, which rethrows it inside its own try so that
 * the runtime's unhandled-exception path reports it; the finalisers and the exit run in either
 * case. Otherwise RunApplication installs the helper, declares the framework version, creates the
 * application object, gives the framework the default-window routine and enters the event loop.
 */
#include "app/startup.h"

#include <functional>

#include "app/app.h"
#include "app/class_initializers.h"
#include "app/menu_bar1.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/finalizers.h"
#include "framework/runtime/new_object.h"
#include "framework/startup/runtime_startup.h"
#include "window/window1.h"

namespace kestrava {

namespace {

using HelperFunction = std::function<std::exception_ptr(fw::ProtectedRoutine, void*)>;
using PointerRoutine = std::function<void(void*)>;

void InstallProtectedCallRoutine() {
  fw::Ref<fw::Delegate> delegate = fw::RuntimeCreateDelegate(
      HelperFunction(&ProtectedCallHelper), QStringLiteral("( Ptr, Ptr ) as Object"), 0);
  // The runtime keeps only the routine's address, never the delegate.
  const HelperFunction* helper = delegate->As<HelperFunction>();
  // target<fw::ExceptionHelper>() pulls the plain function pointer out of the std::function held
  // by the delegate, and that pointer is what the runtime is given.
  fw::RuntimeSetExceptionHelper(*helper->target<fw::ExceptionHelper>());
}

}  // namespace

int ApplicationMain(void* instance, void* previousInstance, const fw::String& commandLine,
                    int showMode) {
  fw::RuntimeInit(instance, previousInstance, commandLine, showMode);
  std::exception_ptr pending;
  try {
    fw::RuntimePerformInitializers(ProgramClassInitializers());
  } catch (...) {
    pending = std::current_exception();
  }
  // Runs even when an initialiser failed, so that failure goes through the same handler as any
  // later one.
  RunApplication(pending);
  fw::RuntimePerformFinalizers();
  return fw::RuntimeExit();
}

void RunApplication(std::exception_ptr pending) {
  try {
    if (pending) std::rethrow_exception(pending);
    InstallProtectedCallRoutine();
    fw::RuntimeDeclareFrameworkVersion(kFrameworkVersion);
    InitializeApplication();
    {
      fw::Ref<fw::Delegate> delegate = fw::RuntimeCreateDelegate(
          std::function<void()>(&OpenDefaultWindowCallback), QStringLiteral("(  )"), 0);
      const auto* routine = delegate->As<std::function<void()>>();
      fw::RunFrameworkInitialization(*routine->target<fw::OpenDefaultWindowRoutine>());
    }
    // Blocks in the event loop; ApplicationMain runs the finalisers only after this returns or
    // after an exception has been reported.
    fw::RuntimeRun();
  } catch (...) {
    fw::RuntimeUnhandledException(std::current_exception());
  }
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
  app->Constructor();
  app->_x_SetVersionData(kMajorVersion, kMinorVersion, kBugVersion, kNonReleaseVersion, kStageFinal,
                         QString(), QString(), QString());
  app->_SanityCheckWDDM();
  // The first call to MenuBar1Instance builds the shared bar here, before any window exists.
  app->SetMenuBar(MenuBar1Instance());
}

void OpenDefaultWindowCallback() {
  OpenDefaultWindow();
}

void OpenDefaultWindow() {
  Window1Instance();
}

std::exception_ptr ProtectedCallHelper(fw::ProtectedRoutine routine, void* argument) {
  // Released on every path when it goes out of scope.
  fw::Ref<fw::Delegate> delegate =
      fw::RuntimeCreateDelegate(PointerRoutine(routine), QStringLiteral("( Ptr )"), 0);
  try {
    (*delegate->As<PointerRoutine>())(argument);
  } catch (const fw::RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

std::exception_ptr InvokeProtectedCallDelegate(const fw::Delegate& delegate,
                                               fw::ProtectedRoutine routine, void* argument) {
  const HelperFunction* helper = delegate.As<HelperFunction>();
  // A null result from As raises the nil-object exception instead of calling through it.
  if (helper == nullptr) fw::RaiseNilObjectException();
  return (*helper)(routine, argument);
}

}  // namespace kestrava
