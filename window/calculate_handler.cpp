// The "Calculate" button: re-checks the cell edited last, runs the play calculation on
// the four value cells and appends its report block to the result area piece by piece.
#include <algorithm>
#include <array>

#include "framework/runtime/exceptions.h"
#include "window/calculation/play_calculation.h"
#include "window/calculation/recheck.h"
#include "window/require.h"
#include "window/window1.h"

namespace kestrava {

namespace {

// The result area is scrolled at least this far, so that a short text shows its end.
constexpr std::int64_t kScrollLine = 1000;

// The line, counted from 0, on which text appended to `text` begins.
std::int64_t LineOfEnd(const fw::String& text) {
  return text.count(QLatin1Char('\n'));
}

}  // namespace

void Window1::PushButton1_Action(fw::Ref<fw::PushButton> sender) {
  Require(sender).SetFocus();

  {
    fw::Listbox& table = Require(ListBox1());
    const RecheckResult recheck =
        RecheckCellText(table.Cell(last_changed_cell_row, last_changed_cell_col));
    if (recheck.replacement) {
      table.SetCell(last_changed_cell_row, last_changed_cell_col, *recheck.replacement);
      if (recheck.repaint) table.Refresh(true);
    }
  }

  std::array<fw::String, 4> values;
  {
    fw::Listbox& table = Require(ListBox1());
    for (std::size_t row = 0; row < values.size(); ++row) {
      values[row] = table.Cell(static_cast<std::int64_t>(row), kValueColumn);
    }
  }
  const PlayCalculation calculation = CalculatePlay(values, diag);

  // A fixed line 1000 would leave a longer text showing an old block: scroll to the
  // new block's first line once the text has grown past it.
  const std::int64_t firstLineOfBlock = LineOfEnd(Require(EditField1()).Text());
  for (const fw::String& piece : calculation.pieces) {
    fw::TextArea& area = Require(EditField1());
    area.SetText(area.Text() + piece);
  }
  Require(EditField1()).SetScrollPosition(std::max(kScrollLine, firstLineOfBlock));
}

}  // namespace kestrava
