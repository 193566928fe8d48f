/*
 * Implements Listbox as a Qt table widget whose cells each hold one text item, with the grid lines
 * painted by a custom delegate instead of the table's own grid. The View subclass turns mouse
 * presses into the CellClick event and turns editor closes into CellLostFocus, and it keeps Tab
 * moving focus out of the table. The CellDelegate builds the in-place editors, records which cell
 * is being edited in the view's `editing` field and raises CellTextChange. Per-column type and
 * alignment live in two vectors that are kept the same length as the column count.
 * ApplyColumnSettings and AddRow turn those vectors into item flags and alignment. Every public
 * accessor first calls RequireGuiThread.
 */
#include "framework/controls/listbox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <limits>

#include "framework/controls/first_line_only.h"
#include "framework/controls/initial_value_rows.h"
#include "framework/controls/property_setters.h"
#include "framework/controls/takes_return.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

namespace {

// Only text-field columns get editable cells; a checkbox column is shown and behaves like plain
// text here.
bool IsEditable(std::int64_t cellType) {
  return cellType == Listbox::kTextField;
}

// Decimal alignment has no separate layout here: it is treated the same as right, so the last
// digits of numbers line up in a column.
Qt::Alignment CellAlignment(std::int64_t alignment) {
  switch (alignment) {
    case Listbox::kAlignCenter:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Listbox::kAlignRight:
    case Listbox::kAlignDecimal:  // numbers line up on the right
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The pen of a grid-line style; none draws no line.
std::optional<QPen> GridPen(std::int64_t style, const QColor& color) {
  // Default and ThinSolid both fall to the last branch and give a 1-pixel solid line; only None
  // returns no pen, so no line is drawn for it.
  switch (style) {
    case Listbox::kBorderNone:
      return std::nullopt;
    case Listbox::kBorderThinDotted:
      return QPen(color, 1, Qt::DotLine);
    case Listbox::kBorderThickSolid:
      return QPen(color, 2, Qt::SolidLine);
    default:
      return QPen(color, 1, Qt::SolidLine);
  }
}

}  // namespace

// The table view of a Listbox; it keeps only a weak pointer to its owner, so the widget never
// keeps the Listbox alive, and events that arrive after the Listbox is gone are dropped.
class Listbox::View : public QTableWidget {
 public:
  View(const std::weak_ptr<Listbox>& owner, QWidget* parent)
      : QTableWidget(parent), owner_(owner) {}

  // The cell whose editor is open; the delegate sets it in createEditor and closeEditor clears it.
  QPersistentModelIndex editing;
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

 protected:
  // The handler gets the click relative to the cell's top-left corner: a press at (105, 42) in a
  // cell whose corner is (100, 40) is passed as x 5, y 2.
  void mousePressEvent(QMouseEvent* event) override {
    // The click handler may change the table: the index follows its cell, or becomes
    // invalid when the cell is gone.
    const QPersistentModelIndex index(indexAt(event->position().toPoint()));
    if (index.isValid()) {
      if (auto owner = owner_.lock()) {
        const QRect cell = visualRect(index);
        const QPoint at = event->position().toPoint() - cell.topLeft();
        std::optional<bool> handled = owner->RaiseEventWithResult<bool>(
            ControlEvent::kListboxCellClick, owner->Self(), std::int64_t(index.row()),
            std::int64_t(index.column()), std::int64_t(at.x()), std::int64_t(at.y()));
        // A true result skips the base handling, so the click neither changes the selection nor
        // opens an editor; no result or false goes on normally.
        if (handled.value_or(false)) {
          event->accept();
          return;
        }
      }
    }
    // The base handler runs first so that the row is selected before the editor is opened.
    QTableWidget::mousePressEvent(event);
    // A click on an editable cell starts its editor at once.
    if (index.isValid() && (index.flags() & Qt::ItemIsEditable) && !IsEditing() &&
        event->button() == Qt::LeftButton) {
      edit(index);
    }
  }

  // Clearing the Tab hints keeps the base close from opening the neighbouring cell's editor; the
  // focus move at the end takes its place.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // Tab and Shift+Tab in an editor leave the table for the next or previous control
    // instead of opening the neighbouring cell.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    if (next || previous) hint = QAbstractItemDelegate::NoHint;
    // The delegate commits before it closes, so the cell holds the edited text by now.
    const QPersistentModelIndex closed = editing;
    // The index is copied and cleared before the base close runs; the next editor's createEditor
    // sets it again.
    editing = QPersistentModelIndex();
    QTableWidget::closeEditor(editor, hint);
    if (closed.isValid()) {
      if (auto owner = owner_.lock()) {
        owner->RaiseEvent(ControlEvent::kListboxCellLostFocus, owner->Self(),
                          std::int64_t(closed.row()), std::int64_t(closed.column()));
      }
    }
    // A true argument moves focus to the next control and false to the previous one. The focus is
    // moved only when the table still holds it, so a focus change made by the event handler is
    // left as it is.
    if ((next || previous) && hasFocus()) focusNextPrevChild(next);
  }

 private:
  std::weak_ptr<Listbox> owner_;
};

// Makes the cell editors, forwards Shift+Tab as Backtab, and paints the grid lines after each cell
// so the lines lie on top of the cell's background.
class Listbox::CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(const std::weak_ptr<Listbox>& owner, View* view)
      : QStyledItemDelegate(view), owner_(owner), view_(view) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    internal::SetTakesReturn(editor, true);
    // Recorded here so that closeEditor knows which cell to report in CellLostFocus.
    view_->editing = QPersistentModelIndex(index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      // A cell holds text of any length: the line edit would cut it at 32767 characters.
      line->setMaxLength(std::numeric_limits<int>::max());
      line->setValidator(new internal::FirstLineOnly(line));
      // Only the horizontal part of the cell's alignment is kept, so the editor's text lines up
      // like the text of the cell it covers.
      line->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) &
                         Qt::AlignHorizontal_Mask);
      // Row and column are copied when the editor is made, so every CellTextChange from this
      // editor names the cell that was opened.
      const std::int64_t row = index.row();
      const std::int64_t column = index.column();
      // textEdited, unlike textChanged, comes only from the user's typing.
      QObject::connect(line, &QLineEdit::textEdited, line, [owner = owner_, row, column] {
        if (auto listbox = owner.lock()) {
          listbox->RaiseEvent(ControlEvent::kListboxCellTextChange, listbox->Self(), row, column);
        }
      });
    }
    return editor;
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    // Shift+Tab reaches an editor as Backtab from most keyboards and as Tab with Shift
    // from some: both go back, as everywhere else in the window.
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)) {
        // The base filter treats Backtab as a move to the previous item; closeEditor then turns
        // that into focus on the previous control.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, key->modifiers(), key->text());
        return QStyledItemDelegate::eventFilter(object, &back);
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    auto owner = owner_.lock();
    if (!owner) return;
    // The lines use the palette's Mid colour, so they follow the widget's style rather than a
    // fixed colour.
    const QColor color = option.palette.color(QPalette::Mid);
    // save and restore keep the pen set here from reaching any later painting.
    painter->save();
    const QRect r = option.rect;
    // The last row gets no bottom line and the last column gets no right line, so the grid is
    // never drawn along the table's outer edge.
    if (index.row() < index.model()->rowCount() - 1) {
      if (auto pen = GridPen(owner->horizontalStyle_, color)) {
        painter->setPen(*pen);
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
      }
    }
    if (index.column() < index.model()->columnCount() - 1) {
      if (auto pen = GridPen(owner->verticalStyle_, color)) {
        painter->setPen(*pen);
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
      }
    }
    painter->restore();
  }

 private:
  std::weak_ptr<Listbox> owner_;
  View* view_;
};

// The Listbox must already be owned by a shared_ptr, because both the view and the delegate take a
// weak pointer from shared_from_this().
QWidget* Listbox::CreateWidget(QWidget* parent) {
  auto self = std::static_pointer_cast<Listbox>(shared_from_this());
  auto* view = new View(self, parent);
  view->setItemDelegate(new CellDelegate(self, view));
  // The Qt grid is off because the delegate paints the lines in the styles the properties choose.
  view->setShowGrid(false);
  view->verticalHeader()->hide();
  view->horizontalHeader()->hide();
  // Stretch divides the width among all the columns, which is why no setting of column widths is
  // used.
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A minimum height of 1 lets SetDefaultRowHeight make rows smaller than the style's own minimum.
  view->verticalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // A double-click, the platform's edit key or any typed key opens the editor, but only on cells
  // that are editable.
  view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  view->setWordWrap(false);
  // Tab leaves the table for the next control, as in any form; arrows move between cells.
  view->setTabKeyNavigation(false);
  // itemSelectionChanged is emitted for any change of the selection, whether the user or code made
  // it, so Change covers both cases.
  QObject::connect(view, &QTableWidget::itemSelectionChanged, view,
                   [owner = std::weak_ptr<Listbox>(self)] {
                     if (auto listbox = owner.lock()) {
                       listbox->RaiseEvent(ControlEvent::kListboxChange, listbox->Self());
                     }
                   });
  return view;
}

// The static_cast holds only because CreateWidget made a View; this must not be called before the
// widget exists.
Listbox::View* Listbox::TableView() const {
  return static_cast<View*>(Widget());
}

Ref<Listbox> Listbox::Self() {
  return std::static_pointer_cast<Listbox>(shared_from_this());
}

// For example, row -1 or a row at RowCount() returns the empty text rather than reaching the
// table.
String Listbox::Cell(std::int64_t row, std::int64_t column) const {
  RequireGuiThread();
  View* view = TableView();
  if (row < 0 || column < 0 || row >= view->rowCount() || column >= view->columnCount()) return {};
  QTableWidgetItem* item = view->item(int(row), int(column));
  return item != nullptr ? item->text() : String();
}

void Listbox::SetCell(std::int64_t row, std::int64_t column, const String& text) {
  RequireGuiThread();
  View* view = TableView();
  if (row < 0 || column < 0 || row >= view->rowCount() || column >= view->columnCount()) return;
  QTableWidgetItem* item = view->item(int(row), int(column));
  // Cells made by AddRow and SetColumnCount always have an item; the null check protects only
  // against a cell that was never filled.
  if (item != nullptr) item->setText(text);
}

std::int64_t Listbox::ColumnType(std::int64_t column) const {
  RequireGuiThread();
  // A column outside the vector reads as kDefault rather than failing.
  if (column < 0 || column >= std::int64_t(columnTypes_.size())) return kDefault;
  return columnTypes_[std::size_t(column)];
}

void Listbox::SetColumnType(std::int64_t column, std::int64_t type) {
  RequireGuiThread();
  if (column < 0 || column >= std::int64_t(columnTypes_.size())) return;
  columnTypes_[std::size_t(column)] = type;
  // Existing cells in the column are updated here; rows added later get the new type in AddRow.
  ApplyColumnSettings(column);
}

std::int64_t Listbox::ColumnAlignment(std::int64_t column) const {
  RequireGuiThread();
  if (column < 0 || column >= std::int64_t(columnAlignments_.size())) return kAlignDefault;
  return columnAlignments_[std::size_t(column)];
}

void Listbox::SetColumnAlignment(std::int64_t column, std::int64_t alignment) {
  RequireGuiThread();
  if (column < 0 || column >= std::int64_t(columnAlignments_.size())) return;
  columnAlignments_[std::size_t(column)] = alignment;
  ApplyColumnSettings(column);
}

// This assumes the column is in range; every caller checks it against the vectors first.
void Listbox::ApplyColumnSettings(std::int64_t column) {
  View* view = TableView();
  const bool editable = IsEditable(columnTypes_[std::size_t(column)]);
  const Qt::Alignment alignment = CellAlignment(columnAlignments_[std::size_t(column)]);
  for (int row = 0; row < view->rowCount(); ++row) {
    QTableWidgetItem* item = view->item(row, int(column));
    if (item == nullptr) continue;
    // The flags are rebuilt from scratch, so switching a column away from kTextField removes the
    // Editable flag from its cells.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setTextAlignment(alignment);
  }
}

std::int64_t Listbox::ColumnCount() const {
  RequireGuiThread();
  return TableView()->columnCount();
}

void Listbox::SetColumnCount(std::int64_t count) {
  RequireGuiThread();
  // Far more columns than a window can show would only exhaust memory.
  count = std::clamp<std::int64_t>(count, 1, 256);
  View* view = TableView();
  // The old count marks where the new, empty columns begin; when the count shrinks, both loops
  // below do nothing.
  const int old = view->columnCount();
  view->setColumnCount(int(count));
  // The vectors grow with default entries or are cut to the new size, keeping the settings of the
  // remaining columns.
  columnTypes_.resize(std::size_t(count), kDefault);
  columnAlignments_.resize(std::size_t(count), kAlignDefault);
  // Each new cell gets an item, so Cell and SetCell find text in it rather than null.
  for (int row = 0; row < view->rowCount(); ++row) {
    for (int column = old; column < count; ++column) {
      view->setItem(row, column, new QTableWidgetItem());
    }
  }
  for (int column = old; column < count; ++column) ApplyColumnSettings(column);
}

std::int64_t Listbox::RowCount() const {
  RequireGuiThread();
  return TableView()->rowCount();
}

void Listbox::AddRow(const String& text) {
  RequireGuiThread();
  View* view = TableView();
  // SetColumnCount clamps to at least one column, so this check is only met by a table that was
  // never given columns.
  if (view->columnCount() == 0) SetColumnCount(1);
  const int row = view->rowCount();
  view->insertRow(row);
  // Extra fields are dropped and missing ones become empty: "a\tb\tc" in two columns gives "a" and
  // "b", and in four columns the fourth cell is empty.
  const QStringList cells = text.split(QLatin1Char('\t'));
  for (int column = 0; column < view->columnCount(); ++column) {
    auto* item = new QTableWidgetItem(column < cells.size() ? cells[column] : String());
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Flags and alignment are set the same way ApplyColumnSettings sets them, so new rows match
    // the column settings already in place.
    if (IsEditable(columnTypes_[std::size_t(column)])) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setTextAlignment(CellAlignment(columnAlignments_[std::size_t(column)]));
    view->setItem(row, column, item);
  }
}

void Listbox::DeleteAllRows() {
  RequireGuiThread();
  // Only the rows go; the columns keep their count, types and alignments.
  TableView()->setRowCount(0);
}

void Listbox::SetInitialValue(const String& text) {
  RequireGuiThread();
  DeleteAllRows();
  // Each row goes through AddRow, so the tabs within a row split it into cells.
  for (const String& row : internal::InitialValueRows(text)) AddRow(row);
}

std::int64_t Listbox::DefaultRowHeight() const {
  RequireGuiThread();
  // Returns the header's actual section size, which is the style's default until a height of 1 or
  // more has been set.
  return TableView()->verticalHeader()->defaultSectionSize();
}

void Listbox::SetDefaultRowHeight(std::int64_t height) {
  RequireGuiThread();
  // A height above 4000 is cut down: 10000 gives rows 4000 pixels high.
  defaultRowHeight_ = height;
  // -1 and other values below one line keep the view's own height.
  if (height >= 1)
    TableView()->verticalHeader()->setDefaultSectionSize(int(std::min<std::int64_t>(height, 4000)));
}

std::int64_t Listbox::GridLinesHorizontalStyle() const {
  RequireGuiThread();
  return horizontalStyle_;
}

void Listbox::SetGridLinesHorizontalStyle(std::int64_t style) {
  RequireGuiThread();
  horizontalStyle_ = style;
  // The lines exist only in the delegate's paint, so the viewport has to be repainted to show the
  // new style.
  TableView()->viewport()->update();
}

std::int64_t Listbox::GridLinesVerticalStyle() const {
  RequireGuiThread();
  return verticalStyle_;
}

void Listbox::SetGridLinesVerticalStyle(std::int64_t style) {
  RequireGuiThread();
  verticalStyle_ = style;
  TableView()->viewport()->update();
}

bool Listbox::HasHeader() const {
  RequireGuiThread();
  return hasHeader_;
}

void Listbox::SetHasHeader(bool hasHeader) {
  RequireGuiThread();
  hasHeader_ = hasHeader;
  // Only the column header can be shown; the row header stays hidden.
  TableView()->horizontalHeader()->setVisible(hasHeader);
}

void Listbox::SetHasHorizontalScrollbar(bool has) {
  RequireGuiThread();
  // As-needed shows the bar only when the content overflows; off hides it even then.
  TableView()->setHorizontalScrollBarPolicy(has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetHasVerticalScrollbar(bool has) {
  RequireGuiThread();
  TableView()->setVerticalScrollBarPolicy(has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetHasBorder(bool has) {
  RequireGuiThread();
  TableView()->setFrameShape(has ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool Listbox::IsEditing() const {
  RequireGuiThread();
  return TableView()->IsEditing();
}

void Listbox::RaiseOpen() {
  RaiseEvent(ControlEvent::kOpen, Self());
}

const ClassInfo& Listbox::ClassRecord() {
  // The lambda declares each event with its handler's return and argument types and its signature
  // text, then ties each design-time key to its setter.
  return ClassRecordFor(
      QStringLiteral("Listbox"), &RectControl::ClassRecord(), [](ClassInfo& info) {
        using namespace properties;
        info.DeclareEvent<void, Ref<Listbox>>(ControlEvent::kOpen, QStringLiteral("Open"),
                                              QStringLiteral("( Listbox )"));
        info.DeclareEvent<bool, Ref<Listbox>, std::int64_t, std::int64_t, std::int64_t,
                          std::int64_t>(
            ControlEvent::kListboxCellClick, QStringLiteral("CellClick"),
            QStringLiteral("( Listbox, Integer, Integer, Integer, Integer ) as Boolean"));
        info.DeclareEvent<void, Ref<Listbox>, std::int64_t, std::int64_t>(
            ControlEvent::kListboxCellLostFocus, QStringLiteral("CellLostFocus"),
            QStringLiteral("( Listbox, Integer, Integer )"));
        info.DeclareEvent<void, Ref<Listbox>, std::int64_t, std::int64_t>(
            ControlEvent::kListboxCellTextChange, QStringLiteral("CellTextChange"),
            QStringLiteral("( Listbox, Integer, Integer )"));
        info.DeclareEvent<void, Ref<Listbox>>(
            ControlEvent::kListboxChange, QStringLiteral("Change"), QStringLiteral("( Listbox )"));
        Int64(info, "ColumnCount", &Listbox::SetColumnCount);
        Int64(info, "DefaultRowHeight", &Listbox::SetDefaultRowHeight);
        Enum64(info, "GridLinesHorizontalStyle", &Listbox::SetGridLinesHorizontalStyle);
        Enum64(info, "GridLinesVerticalStyle", &Listbox::SetGridLinesVerticalStyle);
        Boolean(info, "HasHeader", &Listbox::SetHasHeader);
        Boolean(info, "HasHorizontalScrollbar", &Listbox::SetHasHorizontalScrollbar);
        Boolean(info, "HasVerticalScrollbar", &Listbox::SetHasVerticalScrollbar);
        Boolean(info, "HasBorder", &Listbox::SetHasBorder);
        Text(info, "InitialValue", &Listbox::SetInitialValue);
        // The table shows one text per cell in columns that share its width, selects
        // whole rows and never moves them: these settings have nothing more to do.
        for (const char* name : {"_ScrollOffset", "_ScrollWidth", "HeadingIndex"}) {
          Ignored(info, name, PropertyType::Int64);
        }
        // These keys are accepted so that design-time data containing them still loads, and their
        // values are dropped.
        Ignored(info, "RowSelectionType", PropertyType::Enum64);
        Ignored(info, "ColumnWidths", PropertyType::Text);
        for (const char* name : {"DropIndicatorVisible", "AllowAutoHideScrollbars",
                                 "AllowResizableColumns", "AllowRowDragging", "AllowRowReordering",
                                 "AllowExpandableRows", "RequiresSelection"}) {
          Ignored(info, name, PropertyType::Boolean);
        }
      });
}

}  // namespace fw
