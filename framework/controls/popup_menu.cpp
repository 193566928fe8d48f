/*
 * Implements PopupMenu on a QComboBox: its rows are the combo box's items, and the selected row is
 * its current index. Every accessor calls RequireGuiThread and casts the widget made by
 * CreateWidget. The user's choices raise Change through the activated signal. A program's row and
 * selection changes raise nothing.
 */
#include "framework/controls/popup_menu.h"

#include <QComboBox>

#include "framework/controls/initial_value_rows.h"
#include "framework/controls/property_setters.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

QWidget* PopupMenu::CreateWidget(QWidget* parent) {
  auto* box = new QComboBox(parent);
  // activated comes on every choice the user makes, the current row included, and
  // never for a program's setCurrentIndex.
  QObject::connect(
      box, &QComboBox::activated, box,
      [owner = std::weak_ptr<PopupMenu>(std::static_pointer_cast<PopupMenu>(shared_from_this()))] {
        // The weak pointer keeps the widget from holding the control alive; a choice made after
        // the control is gone raises nothing.
        if (auto self = owner.lock()) {
          self->RaiseEvent(ControlEvent::kPopupMenuChange, self);
        }
      });
  return box;
}

std::int64_t PopupMenu::SelectedRowIndex() const {
  RequireGuiThread();
  return static_cast<QComboBox*>(Widget())->currentIndex();
}

void PopupMenu::SetSelectedRowIndex(std::int64_t index) {
  RequireGuiThread();
  auto* box = static_cast<QComboBox*>(Widget());
  // Out-of-range indexes clear the selection: with three rows, 5 or -2 give -1, and no Change is
  // raised.
  box->setCurrentIndex(index >= 0 && index < box->count() ? int(index) : -1);
}

std::int64_t PopupMenu::RowCount() const {
  RequireGuiThread();
  return static_cast<QComboBox*>(Widget())->count();
}

void PopupMenu::AddRow(const String& text) {
  RequireGuiThread();
  static_cast<QComboBox*>(Widget())->addItem(text);
}

void PopupMenu::DeleteAllRows() {
  RequireGuiThread();
  static_cast<QComboBox*>(Widget())->clear();
}

String PopupMenu::RowText(std::int64_t index) const {
  RequireGuiThread();
  auto* box = static_cast<QComboBox*>(Widget());
  // An index outside the rows returns the empty text.
  return index >= 0 && index < box->count() ? box->itemText(int(index)) : String();
}

void PopupMenu::SetInitialValue(const String& text) {
  RequireGuiThread();
  auto* box = static_cast<QComboBox*>(Widget());
  // The old rows are cleared before the new ones are added, so loading the value again does not
  // duplicate them.
  box->clear();
  box->addItems(internal::InitialValueRows(text));
}

void PopupMenu::RaiseOpen() {
  RaiseEvent(ControlEvent::kOpen, std::static_pointer_cast<PopupMenu>(shared_from_this()));
}

const ClassInfo& PopupMenu::ClassRecord() {
  return ClassRecordFor(
      QStringLiteral("PopupMenu"), &RectControl::ClassRecord(), [](ClassInfo& info) {
        using namespace properties;
        info.DeclareEvent<void, Ref<PopupMenu>>(ControlEvent::kOpen, QStringLiteral("Open"),
                                                QStringLiteral("( PopupMenu )"));
        info.DeclareEvent<void, Ref<PopupMenu>>(ControlEvent::kPopupMenuChange,
                                                QStringLiteral("Change"),
                                                QStringLiteral("( PopupMenu )"));
        Text(info, "InitialValue", &PopupMenu::SetInitialValue);
        Int64(info, "SelectedRowIndex", &PopupMenu::SetSelectedRowIndex);
      });
}

}  // namespace fw
