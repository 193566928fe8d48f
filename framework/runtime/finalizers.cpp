/*
 * Keeps finalisers in a list that is never destroyed. RuntimePerformFinalizers removes each one
 * before calling it, so each runs once, newest first, and a finaliser added by a running one runs
 * in the same pass.
 */
#include "framework/runtime/finalizers.h"

#include <vector>

#include "framework/runtime/no_destructor.h"

namespace fw {

namespace {
std::vector<std::function<void()>>& Finalizers() {
  static NoDestructor<std::vector<std::function<void()>>> finalizers;
  return *finalizers;
}
}  // namespace

void RuntimeAddFinalizer(std::function<void()> finalizer) {
  Finalizers().push_back(std::move(finalizer));
}

void RuntimePerformFinalizers() {
  auto& finalizers = Finalizers();
  while (!finalizers.empty()) {
    auto finalizer = std::move(finalizers.back());
    finalizers.pop_back();
    finalizer();
  }
}

}  // namespace fw
