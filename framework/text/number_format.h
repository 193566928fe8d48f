// The framework's pattern formatter: lays a number out by a pattern of digit places, the same
// way under every locale.
#pragma once

#include "framework/text/string.h"

namespace fw {

// In the pattern, "#" is an optional digit, "0" a required one and "." the point; other
// characters are not part of a layout and are left out. The number is rounded half away from
// zero to the pattern's last fraction place (judged on its shortest decimal text, so 1.005
// with "#.00" reads "1.01", as a person expects). All integer digits of a number wider than
// the pattern are shown, and a number below 1 gets a zero before the point. A negative number
// has a leading "-" unless it rounds to zero. Infinities and NaN read "inf", "-inf" and "nan".
String StringFormat(double value, const String& pattern);

}  // namespace fw
