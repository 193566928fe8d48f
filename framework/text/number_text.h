// The framework's default texts of numbers, written the same way under every locale.
#pragma once

#include <cstdint>

#include "framework/text/string.h"

namespace fw {

// A double as a person writes it: at most 7 significant digits, no trailing zeros, and the
// exponent form where %g would choose it ("0.0762", "2.794e-05", "1e+20"). Infinities and
// NaN read "inf", "-inf" and "nan".
String StringStrDouble(double value);

// A 64-bit integer in decimal digits with a leading "-" when negative.
String StringStrInt64(int64_t value);

}  // namespace fw
