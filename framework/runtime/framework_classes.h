// The initialisers of the framework's own classes, run before the program's.
#pragma once

#include <span>

#include "framework/runtime/class_info.h"

namespace fw {

std::span<const ClassInitializer> FrameworkClassInitializers();

}  // namespace fw
