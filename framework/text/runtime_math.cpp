/*
 * Forwards to the standard math functions.
 */
#include "framework/text/runtime_math.h"

#include <cmath>
#include <limits>

namespace fw {

double RuntimeSqrt(double x) {
  return std::sqrt(x);
}

double RuntimePow(double x, double y) {
  return std::pow(x, y);
}

double RuntimeASin(double x) {
  // The negated test also catches NaN, for which both comparisons are false.
  if (!(x >= -1.0 && x <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
  return std::asin(x);
}

}  // namespace fw
