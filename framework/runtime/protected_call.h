// Program code runs under protection: the framework calls every handler through the
// protected-call routine that start-up installs, so that no exception ever crosses
// Qt's event loop. An exception that a handler lets out is reported by
// RuntimeUnhandledException, and the program keeps running.
#pragma once

#include <exception>
#include <functional>

namespace fw {

using ProtectedRoutine = void (*)(void* argument);
// Runs `routine(argument)`; returns the RuntimeException it raised, or none.
// Any other exception passes on.
using ExceptionHelper = std::exception_ptr (*)(ProtectedRoutine routine, void* argument);

void RuntimeSetExceptionHelper(ExceptionHelper helper);
ExceptionHelper RuntimeExceptionHelper();

// Reports an exception that nothing caught: its class and message on standard error.
void RuntimeUnhandledException(std::exception_ptr exception) noexcept;

// Runs program code on behalf of the framework and reports what it lets out.
// Returns false when the code ended with an exception.
bool CallProtected(const std::function<void()>& code) noexcept;

}  // namespace fw
