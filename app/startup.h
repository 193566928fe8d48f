// The run of the process from its entry to its exit: the runtime is initialised, every
// class registers, the protected-call routine is installed, the application object is
// made with its version data and menu bar, the framework starts and opens the default
// window, the event loop runs, and the finalisers run before the exit code is returned.
#pragma once

#include <exception>

#include "framework/runtime/delegate.h"
#include "framework/runtime/protected_call.h"
#include "framework/text/string.h"

namespace kestrava {

// The version that start-up stores in the application object.
inline constexpr std::int64_t kMajorVersion = 2;
inline constexpr std::int64_t kMinorVersion = 1;
inline constexpr std::int64_t kBugVersion = 0;
inline constexpr std::int64_t kNonReleaseVersion = 0;
inline constexpr std::int64_t kStageFinal = 3;
inline constexpr double kFrameworkVersion = 2026.021;

int ApplicationMain(void* instance, void* previousInstance, const fw::String& commandLine,
                    int showMode);
// Steps 3 to 8; `pending` is an exception left behind by the class initialisers.
void RunApplication(std::exception_ptr pending = nullptr);
void InitializeApplication();
void StartupHook();
void CreateApplicationObject();
void OpenDefaultWindowCallback();
void OpenDefaultWindow();

// The protected-call routine: runs `routine(argument)` and returns the RuntimeException
// it raised, or none; any other exception passes on.
std::exception_ptr ProtectedCallHelper(fw::ProtectedRoutine routine, void* argument);
// Calls the routine of a "( Ptr, Ptr ) as Object" delegate with the two pointers.
std::exception_ptr InvokeProtectedCallDelegate(const fw::Delegate& delegate,
                                               fw::ProtectedRoutine routine, void* argument);

}  // namespace kestrava
