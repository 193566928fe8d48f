/*
 * Lists the program's class registration functions, which the framework receives as one span.
 */
#include "startup/class_initializers.h"

#include "app/app.h"
#include "app/menu_bar1.h"
#include "window/window1.h"

namespace kestrava {

namespace {
constexpr fw::ClassInitializer kProgramClasses[] = {
    &RegisterAppClass,
    &RegisterWindow1Class,
    &RegisterMenuBar1Class,
};
}  // namespace

std::span<const fw::ClassInitializer> ProgramClassInitializers() {
  // The span views a namespace-scope array, so it stays valid for the whole program.
  return kProgramClasses;
}

}  // namespace kestrava
