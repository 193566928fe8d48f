/*
 * Locates the first comma by its 1-based character position and classifies it; RepairFirstComma
 * rebuilds the text around that same position, so both depend on the DBCS routines counting
 * characters alike.
 */
#include "window/calculation/comma_repair.h"

#include "framework/text/string_routines.h"

namespace kestrava {

FirstComma FindFirstComma(const fw::String& text) {
  FirstComma comma;
  comma.position = fw::StringInStr(0, text, QStringLiteral(","));
  if (comma.position == 0) {
    comma.place = CommaPlace::kNone;
  } else if (comma.position == 1) {
    // Tested first, so that a lone comma counts as leading.
    comma.place = CommaPlace::kLeading;
  } else if (comma.position == fw::StringDBCSLen(text)) {
    comma.place = CommaPlace::kTrailing;
  } else {
    comma.place = CommaPlace::kInner;
  }
  return comma;
}

std::optional<fw::String> RepairFirstComma(const fw::String& text) {
  const FirstComma comma = FindFirstComma(text);
  switch (comma.place) {
    case CommaPlace::kNone:
      return std::nullopt;
    case CommaPlace::kLeading:
      // ",5" keeps the text from character 2 on, giving "0.5".
      return QStringLiteral("0.") + fw::StringDBCSMid2(text, 2);
    case CommaPlace::kTrailing:
      // "12," has its comma at 3, the length, so the first 2 characters "12" remain.
      return fw::StringDBCSLeft(text, comma.position - 1);
    case CommaPlace::kInner:
      break;
  }
  // "1,5" has its comma at 2: the first character, a point, then the text from character 3, giving
  // "1.5".
  return fw::StringDBCSLeft(text, comma.position - 1) + QStringLiteral(".") +
         fw::StringDBCSMid2(text, comma.position + 1);
}

}  // namespace kestrava
