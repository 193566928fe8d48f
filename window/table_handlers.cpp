// The parameter table's handlers and the mode selector: the value column is edited in
// place, the cell last edited or clicked is recorded, a comma typed as the decimal
// mark is repaired when a cell's editor closes, and the selector switches the third
// row between corner radius and diagonal.
#include "framework/runtime/exceptions.h"
#include "window/calculation/comma_repair.h"
#include "window/calculation/play_calculation.h"
#include "window/require.h"
#include "window/window1.h"

namespace kestrava {

namespace {
constexpr std::int64_t kCornerRadiusMode = 0;
constexpr std::int64_t kDiagonalMode = 1;
}  // namespace

void Window1::ListBox1_Open(fw::Ref<fw::Listbox> sender) {
  fw::Listbox& table = Require(sender);
  table.SetColumnType(kValueColumn, fw::Listbox::kTextField);
  // Numbers line up on their decimal mark.
  table.SetColumnAlignment(kValueColumn, fw::Listbox::kAlignDecimal);
}

void Window1::ListBox1_Change(fw::Ref<fw::Listbox>) {
  Require(PushButton1()).SetDefault(true);
}

void Window1::ListBox1_CellTextChange(fw::Ref<fw::Listbox>, std::int64_t row, std::int64_t column) {
  last_changed_cell_row = row;
  last_changed_cell_col = column;
}

bool Window1::ListBox1_CellClick(fw::Ref<fw::Listbox>, std::int64_t row, std::int64_t column,
                                 std::int64_t, std::int64_t) {
  last_changed_cell_row = row;
  last_changed_cell_col = column;
  return false;
}

void Window1::ListBox1_CellLostFocus(fw::Ref<fw::Listbox> sender, std::int64_t row,
                                     std::int64_t column) {
  fw::Listbox& table = Require(sender);
  // The cell is written only when there is something to repair, as the last step.
  if (const auto repaired = RepairFirstComma(table.Cell(row, column))) {
    table.SetCell(row, column, *repaired);
  }
}

void Window1::PopupMenu1_Change(fw::Ref<fw::PopupMenu> sender) {
  const std::int64_t index = Require(sender).SelectedRowIndex();
  diag = index;
  if (index == kCornerRadiusMode) {
    Require(ListBox1())
        .SetCell(kRadiusOrDiagonalRow, kLabelColumn, QStringLiteral("Corner radius"));
  } else if (diag == kDiagonalMode) {
    Require(ListBox1())
        .SetCell(kRadiusOrDiagonalRow, kLabelColumn, QStringLiteral("Wire diagonal"));
  }
  // Any other index is kept as it is and leaves the label alone.
}

}  // namespace kestrava
