// Finalisers: what a module must release before the runtime shuts down (the program's
// shared menu bar, its cached picture, the application object).
#pragma once

#include <functional>

namespace fw {

// Registers a finaliser; they run once, last registered first.
void RuntimeAddFinalizer(std::function<void()> finalizer);
void RuntimePerformFinalizers();

}  // namespace fw
