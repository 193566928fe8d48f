#include "framework/text/number_text.h"

#include <charconv>
#include <cmath>

namespace fw {

String StringStrDouble(double value) {
  // to_chars writes "-nan" for a NaN with its sign bit set; a NaN has no sign to a reader.
  if (std::isnan(value)) return QStringLiteral("nan");
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

String StringStrInt64(int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace fw
