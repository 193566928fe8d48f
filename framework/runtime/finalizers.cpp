#include "framework/runtime/finalizers.h"

#include <vector>

namespace fw {

namespace {
std::vector<std::function<void()>>& Finalizers() {
  static std::vector<std::function<void()>> finalizers;
  return finalizers;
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
