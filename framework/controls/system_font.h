// The one place that decides what the font settings of controls mean. "System" at
// size 0 is the framework's choice of face and size; sizes are taken as pixels (the
// font-unit setting 0 leaves the unit to us), with a condensed face built into the
// framework, so that texts laid out for the controls' rectangles fit them on any machine.
#pragma once

#include <QFont>
#include <cstdint>

#include "framework/text/string.h"

namespace fw {

QFont ControlFont(const String& name, float size, std::uint8_t unit, bool bold, bool italic,
                  bool underline);

}  // namespace fw
