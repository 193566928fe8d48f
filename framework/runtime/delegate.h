// Delegates: callables made around a program routine or a method of an object, with
// the signature text of the handler's argument list. Control events, menu handlers and
// the start-up routines reach program code through them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <typeindex>

#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/object.h"

namespace fw {

class Delegate : public Object {
 public:
  Delegate(std::any callable, String signature, int flag)
      : callable_(std::move(callable)), signature_(std::move(signature)), flag_(flag) {}

  const String& Signature() const { return signature_; }
  int Flag() const { return flag_; }
  std::type_index CallableType() const { return callable_.type(); }
  // The callable as F, or none when the delegate holds another type.
  template <class F>
  const F* As() const {
    return std::any_cast<F>(&callable_);
  }

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

 private:
  std::any callable_;
  String signature_;
  int flag_;
};

// A delegate around a routine without target object.
template <class R, class... A>
Ref<Delegate> RuntimeCreateDelegate(std::function<R(A...)> routine, String signature, int flag) {
  return std::make_shared<Delegate>(std::any(std::move(routine)), std::move(signature), flag);
}

// A delegate that runs `method` on `target`. It does not keep the target alive: once
// the target is gone, invoking it raises NilObjectException.
template <class C, class R, class... A>
Ref<Delegate> RuntimeCreateDelegate(R (C::*method)(A...), const Ref<C>& target, String signature,
                                    int flag) {
  if (!target) RaiseNilObjectException();
  std::weak_ptr<C> weak = target;
  std::function<R(A...)> call = [weak, method](A... args) -> R {
    auto object = weak.lock();
    if (!object) RaiseNilObjectException();
    return ((*object).*method)(args...);
  };
  return RuntimeCreateDelegate(std::move(call), std::move(signature), flag);
}

}  // namespace fw
