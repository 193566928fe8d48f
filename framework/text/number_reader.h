// The framework's number reader: the decimal number at the start of a text, read the same way
// under every locale (the decimal mark is always the point).
#pragma once

#include "framework/text/string.h"

namespace fw {

// Reads leading blanks (spaces and tabs), an optional sign ("+", "-" or the minus sign U+2212),
// digits with an optional point, and an optional exponent ("e" or "E", an optional sign,
// digits), and ignores whatever follows. A text that does not begin so gives 0; "inf" and
// "nan" are no decimal numbers and give 0 too. A number too large for a double gives
// +-infinity, one too small +-0.
double StringVal(const String& text);

}  // namespace fw
