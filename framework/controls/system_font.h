// The one place that decides what the font settings of controls mean. "System" at
// size 0 is the framework's choice of face and size; sizes are taken as pixels (the
// font-unit setting 0 leaves the unit to us), with a condensed face built into the
// framework, so that texts laid out for the controls' rectangles fit them on any machine.
// Start-up makes the same face the application's font, so menus, lists and every other
// text Qt draws by itself show it too. Glyph widths never follow the desktop's hinting
// setting: a rectangle that holds a text under one setting holds it under all.
#pragma once

#include <QFont>
#include <cstdint>

#include "framework/text/string.h"

class QByteArray;

namespace fw {

QFont ControlFont(const String& name, float size, std::uint8_t unit, bool bold, bool italic,
                  bool underline);

// Loads the built-in faces (once) and makes "System" at its default size the font of every
// text that no control sets. Raises RuntimeException naming the face when it cannot be
// loaded: a machine's own face in its place would not fit the rectangles.
void UseSystemFontEverywhere();

// How a built-in face's data reaches Qt's font database: Qt's id for the face, or -1 when
// the face is refused. QFontDatabase::addApplicationFontFromData unless a test sets
// another; nullptr restores it.
using FaceRegistration = int (*)(const QByteArray& face);
void SetFaceRegistrationForTesting(FaceRegistration registration);

}  // namespace fw
