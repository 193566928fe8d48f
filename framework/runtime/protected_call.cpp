/*
 * Runs code with the runtime's exceptions caught and reported instead of propagated. CallProtected
 * passes the code through the installed helper, which returns the exception it caught. Anything
 * the helper lets escape is caught too, so the call never throws. A raised exception goes to
 * RuntimeUnhandledException, which prints its class name and message to stderr.
 */
#include "framework/runtime/protected_call.h"

#include <cstdio>

#include "framework/runtime/exceptions.h"

namespace fw {

namespace {

std::exception_ptr DefaultHelper(ProtectedRoutine routine, void* argument) {
  try {
    routine(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

ExceptionHelper installedHelper = &DefaultHelper;

void RunFunction(void* argument) {
  (*static_cast<const std::function<void()>*>(argument))();
}

}  // namespace

void RuntimeSetExceptionHelper(ExceptionHelper helper) {
  // Passing null restores the default helper.
  installedHelper = helper != nullptr ? helper : &DefaultHelper;
}

ExceptionHelper RuntimeExceptionHelper() {
  return installedHelper;
}

void RuntimeUnhandledException(std::exception_ptr exception) noexcept {
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const RuntimeException& e) {
    const QByteArray name = e.ClassName().toUtf8();
    const QByteArray message = e.Message().toUtf8();
    std::fprintf(stderr, "Unhandled %s%s%s\n", name.constData(), message.isEmpty() ? "" : ": ",
                 message.constData());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Unhandled exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "Unhandled exception of unknown type\n");
  }
  std::fflush(stderr);
}

bool CallProtected(const std::function<void()>& code) noexcept {
  std::exception_ptr raised;
  try {
    raised = installedHelper(&RunFunction, const_cast<std::function<void()>*>(&code));
  } catch (...) {
    raised = std::current_exception();
  }
  if (!raised) return true;
  RuntimeUnhandledException(raised);
  return false;
}

}  // namespace fw
