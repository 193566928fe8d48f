// A step that needs an object that is none raises NilObjectException.
#pragma once

#include "framework/runtime/exceptions.h"
#include "framework/runtime/object.h"

namespace kestrava {

template <class T>
T& Require(const fw::Ref<T>& object) {
  if (!object) fw::RaiseNilObjectException();
  return *object;
}

}  // namespace kestrava
