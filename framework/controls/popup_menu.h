// PopupMenu: a drop-down list of rows on a Qt combo box.
// Event: Change (16), void(Ref<PopupMenu>), "( PopupMenu )", raised when the user picks
// a row, the row already selected included; setting SelectedRowIndex raises none.
#pragma once

#include <cstdint>

#include "framework/controls/control.h"

namespace fw {

class PopupMenu : public RectControl {
 public:
  using ChangeHandler = std::function<void(Ref<PopupMenu>)>;

  // The selected row counted from 0, -1 when none.
  std::int64_t SelectedRowIndex() const;
  // Selects a row; an index outside the rows selects none.
  void SetSelectedRowIndex(std::int64_t index);
  std::int64_t RowCount() const;
  void AddRow(const String& text);
  void DeleteAllRows();
  String RowText(std::int64_t index) const;
  // Rows separated by CR LF or LF; replaces all rows.
  void SetInitialValue(const String& text);

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  void RaiseOpen() override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
};

}  // namespace fw
