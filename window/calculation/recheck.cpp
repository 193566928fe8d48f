#include "window/calculation/recheck.h"

#include "window/calculation/comma_repair.h"

namespace kestrava {

RecheckResult RecheckCellText(const fw::String& text) {
  // Only the first comma decides; later ones are left to the number reader.
  RecheckResult result;
  switch (FindFirstComma(text).place) {
    case CommaPlace::kNone:
      break;
    case CommaPlace::kLeading:
    case CommaPlace::kTrailing:
      result.replacement = RepairFirstComma(text);
      break;
    case CommaPlace::kInner:
      // No guess at what a comma inside the number meant: the cell is marked instead.
      result.replacement = QStringLiteral("###");
      result.repaint = true;
      break;
  }
  return result;
}

}  // namespace kestrava
