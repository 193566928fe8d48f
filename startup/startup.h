// The run of the process from its entry to its exit: the runtime is initialised, every
// class registers, the protected-call routine is installed, the application object is
// made with its version data and menu bar, the framework starts and opens the default
// window, the event loop runs, and the finalisers run before the exit code is returned.
// The steps are routines of their own so that the GUI tests start the program exactly
// as it ships, up to the point where each test opens its window.
#pragma once

#include <exception>

#include "framework/runtime/delegate.h"
#include "framework/runtime/protected_call.h"
#include "framework/startup/runtime_startup.h"
#include "framework/text/string.h"

namespace kestrava {

// The version that start-up stores in the application object.
inline constexpr std::int64_t kMajorVersion = 2;
inline constexpr std::int64_t kMinorVersion = 1;
inline constexpr std::int64_t kBugVersion = 0;
inline constexpr std::int64_t kNonReleaseVersion = 0;
inline constexpr std::int64_t kStageFinal = 3;
inline constexpr double kFrameworkVersion = 2026.021;

// The program's name and where an installation keeps its files (the illustration),
// as the framework is told them at start.
fw::ProgramIdentity ProgramIdentity();

int ApplicationMain(void* instance, void* previousInstance, const fw::String& commandLine,
                    int showMode);

// Steps 1 and 2: the runtime, then every class. Raises when the runtime cannot start.
void InitializeRuntime(void* instance, void* previousInstance, const fw::String& commandLine,
                       int showMode);
// Steps 3 to 8; `pending` is an exception left behind by steps 1 and 2.
void RunApplication(std::exception_ptr pending = nullptr);
// Steps 3 to 5: the protected-call routine, the framework version, and the framework's
// start-up with the application object.
void PrepareApplication();
// Step 6: starts the framework with the routine that opens the default window.
void StartFramework();
// Steps 9 and 10: the finalisers, then the runtime's exit code.
int ShutDown();

void InitializeApplication();
void StartupHook();
void CreateApplicationObject();
void OpenDefaultWindowCallback();
void OpenDefaultWindow();

// The protected-call routine: runs `routine(argument)` and returns the RuntimeException
// it raised, or none; any other exception passes on.
std::exception_ptr ProtectedCallHelper(fw::ProtectedRoutine routine, void* argument);
// The invoker of the "( Ptr, Ptr ) as Object" delegate made around ProtectedCallHelper:
// calls the delegate's routine with the two pointers and returns its result unchanged.
std::exception_ptr InvokeProtectedCallDelegate(const fw::Delegate& delegate,
                                               fw::ProtectedRoutine routine, void* argument);

}  // namespace kestrava
