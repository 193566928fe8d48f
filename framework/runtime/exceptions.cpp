/*
 * Keeps the message and a UTF-8 copy made once, so what() returns a pointer that stays valid while
 * the exception lives.
 */
#include "framework/runtime/exceptions.h"

namespace fw {

RuntimeException::RuntimeException(String message)
    : message_(std::move(message)), utf8_(message_.toStdString()) {}

const char* RuntimeException::what() const noexcept {
  return utf8_.c_str();
}

void RaiseNilObjectException() {
  throw NilObjectException();
}

}  // namespace fw
