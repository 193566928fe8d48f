// Delegates: callables made around a program routine or a method of an object, with
// the signature text of the handler's argument list. Control events, menu handlers and
// the start-up routines reach program code through them.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/object.h"

namespace fw {

class Delegate : public Object {
 public:
  Delegate(std::any callable, String signature, int flag)
      : callable_(std::move(callable)), signature_(std::move(signature)), flag_(flag) {}
  // Made around a plain routine, whose address stays readable through Routine.
  Delegate(std::any callable, std::any routine, String signature, int flag)
      : callable_(std::move(callable)),
        routine_(std::move(routine)),
        signature_(std::move(signature)),
        flag_(flag) {}

  const String& Signature() const { return signature_; }
  // Whether the signature text is `signature` apart from spacing and case, so that
  // "( Listbox,Int32 )" fits "(listbox, int32)".
  bool HasSignature(const String& signature) const;
  int Flag() const { return flag_; }
  std::type_index CallableType() const { return callable_.type(); }
  // The callable as F, or none when the delegate holds another type.
  template <class F>
  const F* As() const {
    return std::any_cast<F>(&callable_);
  }
  // The address of the plain routine the delegate was made around, when it is of type
  // F; none otherwise.
  template <class F>
  F Routine() const {
    const F* routine = std::any_cast<F>(&routine_);
    return routine != nullptr ? *routine : nullptr;
  }

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  // Framework internals: the callable of a delegate made around a routine and invoker.
  void SetCallable(std::any callable) { callable_ = std::move(callable); }

 private:
  std::any callable_;
  std::any routine_;
  String signature_;
  int flag_;
};

// A delegate around a routine without target object.
template <class R, class... A>
Ref<Delegate> RuntimeCreateDelegate(std::function<R(A...)> routine, String signature, int flag) {
  return std::make_shared<Delegate>(std::any(std::move(routine)), std::move(signature), flag);
}

// A delegate around a plain routine without target object. Invoking it calls
// `invoker(delegate, arguments...)`, which reaches the routine through Routine; a caller
// that keeps only the routine's address need not keep the delegate.
template <class R, class... A>
Ref<Delegate> RuntimeCreateDelegate(std::type_identity_t<R (*)(const Delegate&, A...)> invoker,
                                    R (*routine)(A...), String signature, int flag) {
  if (invoker == nullptr || routine == nullptr) RaiseNilObjectException();
  // The callable lives inside the delegate and never outlives it.
  auto delegate =
      std::make_shared<Delegate>(std::any(), std::any(routine), std::move(signature), flag);
  const Delegate* self = delegate.get();
  delegate->SetCallable(
      std::function<R(A...)>([invoker, self](A... args) { return invoker(*self, args...); }));
  return delegate;
}

// The framework's generic invoker: calls the delegate's routine with the arguments.
template <class R, class... A>
R RuntimeInvokeRoutine(const Delegate& delegate, A... args) {
  R (*routine)(A...) = delegate.Routine<R (*)(A...)>();
  if (routine == nullptr) RaiseNilObjectException();
  return routine(args...);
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
