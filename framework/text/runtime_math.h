// The framework's math routines on doubles, as the calculation calls them.
#pragma once

namespace fw {

double RuntimeSqrt(double x);
double RuntimePow(double x, double y);
// The arc sine in radians; NaN for an argument outside [-1, 1] or NaN.
double RuntimeASin(double x);

}  // namespace fw
