/*
 * Formats a double by a digit pattern. ParsePattern counts the pattern's integer and fraction
 * places. StringFormat then takes the shortest round-trip scientific text of the magnitude and
 * rounds its digit row half up at the last fraction place. It spreads the digits over the integer
 * and fraction places, pads and trims zeros, and adds the sign.
 */
#include "framework/text/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace fw {
namespace {

struct PatternPlaces {
  int64_t min_int_digits = 0;
  int64_t frac_digits = 0;
  // Fraction places up to the last "0" are always shown; "#" places after it only when they
  // hold a digit other than a trailing zero.
  int64_t min_frac_digits = 0;
};

// Before the point only "0" counts, giving min_int_digits; after it both "#" and "0" count.
// Example: "#,##0.0#" gives min_int_digits 1, frac_digits 2, min_frac_digits 1.
PatternPlaces ParsePattern(const String& pattern) {
  PatternPlaces places;
  bool after_point = false;
  for (const QChar c : pattern) {
    const char16_t u = c.unicode();
    if (u == u'.') {
      after_point = true;
    } else if (u == u'#' || u == u'0') {
      if (after_point) {
        ++places.frac_digits;
        if (u == u'0') places.min_frac_digits = places.frac_digits;
      } else if (u == u'0') {
        ++places.min_int_digits;
      }
    }
  }
  return places;
}

}  // namespace

String StringFormat(double value, const String& pattern) {
  if (std::isnan(value)) return QStringLiteral("nan");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
  const PatternPlaces places = ParsePattern(pattern);

  // The shortest decimal text that reads back as the value: "d.ddde+XX".
  char buffer[40];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific);
  const std::string_view scientific(buffer, written.ptr - buffer);
  const size_t e_pos = scientific.find('e');
  std::string digits;
  digits.reserve(e_pos);
  for (size_t i = 0; i < e_pos; ++i) {
    if (scientific[i] != '.') digits.push_back(scientific[i]);
  }
  int exponent = 0;
  const char* exp_begin = scientific.data() + e_pos + 1;
  if (*exp_begin == '+') ++exp_begin;
  std::from_chars(exp_begin, scientific.data() + scientific.size(), exponent);

  // value = 0.d1d2d3... x 10^int_digits; keep `keep` digits of that row.
  int64_t int_digits = exponent + 1;
  // Example: 1.005 with "#.00" gives "1.005e+00", digits "1005", exponent 0, int_digits 1 and keep
  // 3. digits[3] is '5', so "100" rounds to "101", read as "1.01".
  const int64_t keep = int_digits + places.frac_digits;
  // The first digit lies two or more places past the last fraction place, so the value rounds to
  // zero with no round-up.
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<int64_t>(digits.size())) {
    const bool round_up = digits[keep] >= '5';
    digits.resize(keep);
    if (round_up) {
      int64_t i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        // Every kept digit was 9, or none were kept. Example: 0.06 with "#.0" keeps no digits, so
        // the round-up inserts "1" and int_digits goes from -1 to 0, giving "0.1".
        digits.insert(digits.begin(), '1');
        ++int_digits;
      }
    }
  }
  // An all-zero row means the value rounded to zero; the empty row then also drops the minus sign
  // below.
  if (digits.find_first_not_of('0') == std::string::npos) {
    digits.clear();
  }

  // Spread the kept digits over the integer and fraction places.
  std::string int_part;
  std::string frac_part;
  const int64_t count = static_cast<int64_t>(digits.size());
  for (int64_t i = 0; i < int_digits; ++i) int_part.push_back(i < count ? digits[i] : '0');
  for (int64_t i = 0; i < places.frac_digits; ++i) {
    const int64_t at = int_digits + i;
    frac_part.push_back(at >= 0 && at < count ? digits[at] : '0');
  }
  const size_t int_start = int_part.find_first_not_of('0');
  int_part.erase(0, int_start == std::string::npos ? int_part.size() : int_start);
  const int64_t min_int = places.min_int_digits > 0 ? places.min_int_digits : 1;
  if (static_cast<int64_t>(int_part.size()) < min_int) {
    int_part.insert(0, min_int - int_part.size(), '0');
  }
  while (static_cast<int64_t>(frac_part.size()) > places.min_frac_digits &&
         frac_part.back() == '0') {
    frac_part.pop_back();
  }

  String text;
  text.reserve(static_cast<qsizetype>(int_part.size() + frac_part.size() + 2));
  if (value < 0 && !digits.empty()) text.append(u'-');
  text.append(QLatin1StringView(int_part.data(), int_part.size()));
  if (!frac_part.empty()) {
    text.append(u'.');
    text.append(QLatin1StringView(frac_part.data(), frac_part.size()));
  }
  return text;
}

}  // namespace fw
