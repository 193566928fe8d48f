#include "window/calculation/recheck.h"

#include "framework/text/string_routines.h"

namespace kestrava {

RecheckResult RecheckCellText(const fw::String& text) {
  // Only the first comma decides; later ones are left to the number reader.
  const int64_t comma = fw::StringInStr(0, text, QStringLiteral(","));
  RecheckResult result;
  if (comma == 0) return result;
  // Tested first, so that a lone comma becomes "0.".
  if (comma == 1) {
    result.replacement = QStringLiteral("0.") + fw::StringDBCSMid2(text, 2);
  } else if (comma == fw::StringDBCSLen(text)) {
    result.replacement = fw::StringDBCSLeft(text, comma - 1);
  } else {
    result.replacement = QStringLiteral("###");
    result.repaint = true;
  }
  return result;
}

}  // namespace kestrava
