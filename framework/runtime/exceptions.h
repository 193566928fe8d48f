// The framework's exceptions. Failures travel as C++ exceptions derived from
// RuntimeException; the framework reports one that nothing caught and never lets it
// cross Qt's event loop.
#pragma once

#include <stdexcept>
#include <string>

#include "framework/text/string.h"

namespace fw {

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(String message = {});
  const char* what() const noexcept override;
  const String& Message() const { return message_; }
  // The exception's class name as the framework reports it.
  virtual String ClassName() const { return QStringLiteral("RuntimeException"); }

 private:
  String message_;
  std::string utf8_;
};

// A step needed an object, and there was none.
class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(String message = {}) : RuntimeException(std::move(message)) {}
  String ClassName() const override { return QStringLiteral("NilObjectException"); }
};

// A window, control, menu or application member was called off the GUI thread.
class ThreadAccessingUIException : public RuntimeException {
 public:
  explicit ThreadAccessingUIException(String message = {}) : RuntimeException(std::move(message)) {}
  String ClassName() const override { return QStringLiteral("ThreadAccessingUIException"); }
};

// An object was cast to a class that it is not.
class IllegalCastException : public RuntimeException {
 public:
  explicit IllegalCastException(String message = {}) : RuntimeException(std::move(message)) {}
  String ClassName() const override { return QStringLiteral("IllegalCastException"); }
};

// A design-time property table or an event binding that does not fit its object.
class UnsupportedOperationException : public RuntimeException {
 public:
  explicit UnsupportedOperationException(String message = {})
      : RuntimeException(std::move(message)) {}
  String ClassName() const override { return QStringLiteral("UnsupportedOperationException"); }
};

[[noreturn]] void RaiseNilObjectException();

}  // namespace fw
