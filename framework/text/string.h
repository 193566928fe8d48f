// The one text type of the framework and the program: an implicitly shared Unicode text.
// Everything that holds or passes text uses fw::String; the routines in this directory count
// its characters as code points, so an accented letter or an emoji is one character.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace fw {

using String = QString;

// Turns bytes from outside into a text; bytes that are not UTF-8 become U+FFFD.
String StringFromUtf8(QByteArrayView bytes);

}  // namespace fw
