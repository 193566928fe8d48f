// The program's class initialisers, in the order the runtime runs them after the
// framework's own: App, Window1, MenuBar1.
#pragma once

#include <span>

#include "framework/runtime/class_info.h"

namespace kestrava {

std::span<const fw::ClassInitializer> ProgramClassInitializers();

}  // namespace kestrava
