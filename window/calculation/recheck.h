// The re-check of a table cell before a calculation: the first comma of a typed value is
// repaired so the number reader sees a point, or the cell is marked "###" when the comma stands
// inside the number and no repair can guess what was meant.
#pragma once

#include <optional>

#include "framework/text/string.h"

namespace kestrava {

struct RecheckResult {
  // The cell's new text; empty when the text stays as it is.
  std::optional<fw::String> replacement;
  // Asks for the table to be repainted at once; set only with the replacement "###".
  bool repaint = false;
};

RecheckResult RecheckCellText(const fw::String& text);

}  // namespace kestrava
