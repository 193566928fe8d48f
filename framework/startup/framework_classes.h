// The executable's list of class initialisers: the framework's own classes, in
// dependency order, ahead of the program's. Only start-up knows every framework class;
// the runtime below it knows none.
#pragma once

#include <span>

#include "framework/runtime/class_info.h"

namespace fw {

std::span<const ClassInitializer> FrameworkClassInitializers();

// Runs the framework's class initialisers, then the program's, in list order.
void RuntimePerformInitializers(std::span<const ClassInitializer> programInitializers);

}  // namespace fw
