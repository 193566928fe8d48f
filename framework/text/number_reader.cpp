#include "framework/text/number_reader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace fw {
namespace {

constexpr char16_t kMinusSign = u'\u2212';

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Far beyond any exponent a double can reach, yet safe to add to a count of digits.
constexpr int64_t kExponentCap = int64_t{1} << 40;

}  // namespace

double StringVal(const String& text) {
  const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* const end = begin + text.size();
  const char16_t* p = begin;

  while (p != end && (*p == u' ' || *p == u'\t')) ++p;
  bool negative = false;
  if (p != end && (*p == u'+' || *p == u'-' || *p == kMinusSign)) {
    negative = *p != u'+';
    ++p;
  }

  // Decimal exponent of the first significant digit, so that an out-of-range result can be
  // told apart as overflow or underflow without converting anything twice.
  const char16_t* const mantissa = p;
  int64_t leading_exponent = 0;
  bool seen_significant = false;
  int64_t int_digits = 0;
  while (p != end && IsDigit(*p)) {
    if (*p != u'0') seen_significant = true;
    if (seen_significant) ++int_digits;
    ++p;
  }
  const bool has_int_digits = p != mantissa;
  leading_exponent = int_digits - 1;
  bool has_frac_digits = false;
  if (p != end && *p == u'.') {
    const char16_t* const frac = p + 1;
    const char16_t* q = frac;
    int64_t zeros_before_significant = 0;
    while (q != end && IsDigit(*q)) {
      if (!seen_significant) {
        if (*q == u'0') {
          ++zeros_before_significant;
        } else {
          seen_significant = true;
          leading_exponent = -zeros_before_significant - 1;
        }
      }
      ++q;
    }
    has_frac_digits = q != frac;
    if (has_int_digits || has_frac_digits) p = q;
  }
  if (!has_int_digits && !has_frac_digits) return 0.0;

  const char16_t* number_end = p;
  int64_t exponent = 0;
  if (p != end && (*p == u'e' || *p == u'E')) {
    const char16_t* q = p + 1;
    bool exp_negative = false;
    if (q != end && (*q == u'+' || *q == u'-' || *q == kMinusSign)) {
      exp_negative = *q != u'+';
      ++q;
    }
    if (q != end && IsDigit(*q)) {
      while (q != end && IsDigit(*q)) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (*q - u'0');
        ++q;
      }
      if (exp_negative) exponent = -exponent;
      number_end = q;
    }
  }

  // std::from_chars takes only ASCII and no "+" and no U+2212: hand it the unsigned part in
  // plain ASCII and apply the sign afterwards.
  std::string ascii;
  ascii.reserve(static_cast<size_t>(number_end - mantissa));
  for (const char16_t* q = mantissa; q != number_end; ++q) {
    ascii.push_back(*q == kMinusSign ? '-' : static_cast<char>(*q));
  }
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value unset here; the magnitude of the first significant digit
    // says on which side of the range the number lies.
    value = leading_exponent + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

}  // namespace fw
