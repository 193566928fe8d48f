// Listbox: a table of text cells addressed by row and column (both from 0), shown by a
// Qt table view without heading or scroll bars and with grid lines drawn in the styles
// that the design-time settings choose. Cells of a column of type CellType::kTextField
// are edited in place, in a one-line editor that takes only the first line of a paste;
// the user's edits raise the cell events, a program's SetCell raises none. Arrow keys
// move between cells; Tab and Shift+Tab, in an editor too, leave the table for the
// window's next or previous control.
//
// Events and their handler types:
//   Open (2)            void(Ref<Listbox>)                                   "( Listbox )"
//   CellClick (18)      bool(Ref<Listbox>, int64 row, int64 column, int64 x, int64 y)
//                       "( Listbox, Integer, Integer, Integer, Integer ) as Boolean";
//                       true stops the framework's own handling of the click
//   CellLostFocus (21)  void(Ref<Listbox>, int64 row, int64 column)
//                       "( Listbox, Integer, Integer )"; raised as the cell's editor
//                       closes, when the cell already holds the edited text
//   CellTextChange (22) same types and text; on each change the user makes in an editor
//   Change (24)         void(Ref<Listbox>)                                   "( Listbox )"
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/controls/control.h"

namespace fw {

class Listbox : public RectControl {
 public:
  // Listbox.CellTypes
  enum CellType : std::int64_t { kDefault = 0, kNormal = 1, kCheckBox = 2, kTextField = 3 };
  // Listbox.Alignments
  enum Alignment : std::int64_t {
    kAlignDefault = 0,
    kAlignLeft = 1,
    kAlignCenter = 2,
    kAlignRight = 3,
    kAlignDecimal = 4,
  };
  // Listbox.Borders: the styles of the grid lines
  enum Border : std::int64_t {
    kBorderDefault = 0,
    kBorderNone = 1,
    kBorderThinDotted = 2,
    kBorderThinSolid = 3,
    kBorderThickSolid = 4,
  };

  using OpenHandler = std::function<void(Ref<Listbox>)>;
  using ChangeHandler = std::function<void(Ref<Listbox>)>;
  using CellHandler = std::function<void(Ref<Listbox>, std::int64_t, std::int64_t)>;
  using CellClickHandler =
      std::function<bool(Ref<Listbox>, std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

  // The text of a cell; the empty text outside the table.
  String Cell(std::int64_t row, std::int64_t column) const;
  // Replaces a cell's text; a cell outside the table is left alone.
  void SetCell(std::int64_t row, std::int64_t column, const String& text);
  std::int64_t ColumnType(std::int64_t column) const;
  void SetColumnType(std::int64_t column, std::int64_t type);
  std::int64_t ColumnAlignment(std::int64_t column) const;
  void SetColumnAlignment(std::int64_t column, std::int64_t alignment);
  std::int64_t ColumnCount() const;
  void SetColumnCount(std::int64_t count);
  std::int64_t RowCount() const;
  // Appends one row; tabs split `text` into the cells of its columns.
  void AddRow(const String& text);
  void DeleteAllRows();
  // Rows separated by CR LF or LF, each split into columns by tabs; replaces all rows.
  void SetInitialValue(const String& text);
  std::int64_t DefaultRowHeight() const;
  void SetDefaultRowHeight(std::int64_t height);
  std::int64_t GridLinesHorizontalStyle() const;
  void SetGridLinesHorizontalStyle(std::int64_t style);
  std::int64_t GridLinesVerticalStyle() const;
  void SetGridLinesVerticalStyle(std::int64_t style);
  bool HasHeader() const;
  void SetHasHeader(bool hasHeader);
  void SetHasHorizontalScrollbar(bool has);
  void SetHasVerticalScrollbar(bool has);
  void SetHasBorder(bool has);
  // Whether a cell editor is open.
  bool IsEditing() const;

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  void RaiseOpen() override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  class View;
  class CellDelegate;
  friend class View;
  friend class CellDelegate;
  View* TableView() const;
  Ref<Listbox> Self();
  void ApplyColumnSettings(std::int64_t column);

  std::vector<std::int64_t> columnTypes_;
  std::vector<std::int64_t> columnAlignments_;
  std::int64_t defaultRowHeight_ = -1;
  std::int64_t horizontalStyle_ = kBorderDefault;
  std::int64_t verticalStyle_ = kBorderDefault;
  bool hasHeader_ = false;
};

}  // namespace fw
