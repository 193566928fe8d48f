/*
 * Checks that RuntimeMassPropertySetter applies an encoded property table to a control or to a
 * window. Opening starts each control's table with the shared keys, each table function then
 * appends its own keys, some of them through Font, and Bytes() gives the encoded table. Each test
 * opens a window from the GuiTest fixture, makes a control with __New and Constructor, and applies
 * a table. It then reads the result back through the control's getters and its Qt widget. Other
 * tests cut tables short or add an unknown key, and expect UnsupportedOperationException.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "gui_fixture.h"

namespace fw::testing {
namespace {

// The thirteen keys that open every control's table, and the one that closes it.
PropertyTableBuilder Opening(const char* name, int left, int top, int width, int height) {
  // The builder is returned by value, so each table function owns its copy and appends its own
  // keys after these.
  PropertyTableBuilder b;
  b.Text("Name", QString::fromLatin1(name))
      .Int64("Index", -2147483648LL)
      .Int64("Left", left)
      .Int64("Top", top)
      .Int64("Width", width)
      .Int64("Height", height)
      .Boolean("LockLeft", false)
      .Boolean("LockTop", false)
      .Boolean("LockRight", false)
      .Boolean("LockBottom", false)
      .Int64("TabIndex", 0)
      .Int64("TabPanelIndex", 0)
      .Boolean("TabStop", true);
  return b;
}

// Takes the builder by reference and returns it, so callers can keep chaining. It writes the six
// font keys in this one order, with the size as a Single.
PropertyTableBuilder& Font(PropertyTableBuilder& b, bool bold, float size) {
  return b.Boolean("Bold", bold)
      .Boolean("Italic", false)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", size)
      .Enum8("FontUnit", 0)
      .Boolean("Underline", false);
}

QByteArray ListboxTable() {
  // The geometry 20, 240, 192, 100 is read back later as the widget's QRect.
  auto b = Opening("ListBox1", 20, 240, 192, 100);
  b.Int64("_ScrollOffset", 0)
      .Int64("_ScrollWidth", -1)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("HasBorder", true)
      .Int64("ColumnCount", 2)
      .Text("ColumnWidths", {})
      .Int64("DefaultRowHeight", 24)
      .Boolean("Enabled", true)
      .Enum64("GridLinesHorizontalStyle", 3)
      .Enum64("GridLinesVerticalStyle", 4)
      .Boolean("HasHeader", false)
      .Int64("HeadingIndex", -1)
      .Text("Tooltip", {})
      .Text("InitialValue", QStringLiteral("Wire height\t16\r\nWire breadth\t22\r\nCorner "
                                           "radius\t2\r\nSlot width\t18.5"))
      .Boolean("HasHorizontalScrollbar", false)
      .Boolean("HasVerticalScrollbar", false)
      .Boolean("DropIndicatorVisible", false)
      .Boolean("Transparent", true)
      .Boolean("AllowFocusRing", false)
      .Boolean("Visible", true);
  // Font keys come after Visible here, and the list-specific keys follow them.
  Font(b, false, 0)
      .Boolean("AllowAutoHideScrollbars", true)
      .Boolean("AllowResizableColumns", false)
      .Boolean("AllowRowDragging", false)
      .Boolean("AllowRowReordering", false)
      .Boolean("AllowExpandableRows", false)
      .Boolean("RequiresSelection", false)
      .Enum64("RowSelectionType", 0)
      .Text("InitialParent", {});
  return b.Bytes();
}

QByteArray TextAreaTable() {
  auto b = Opening("EditField1", 227, 51, 278, 321);
  // This table carries BackgroundColor and TextColor keys that the listbox table lacks.
  b.Boolean("AllowAutoDeactivate", false)
      .ColorValue("BackgroundColor", Color::FromRGB(255, 255, 255))
      .Boolean("HasBorder", true)
      .Boolean("Enabled", true)
      .Text("Format", {})
      .Text("Tooltip", {})
      .Boolean("HideSelection", true)
      .Double("LineHeight", 0)
      .Double("LineSpacing", 1)
      .Boolean("Multiline", true)
      .Boolean("HasHorizontalScrollbar", false)
      .Boolean("HasVerticalScrollbar", true)
      .Boolean("AllowStyledText", false)
      .ColorValue("TextColor", Color{})
      .Boolean("Transparent", true)
      .Boolean("AllowFocusRing", false)
      .Boolean("Visible", true);
  Font(b, false, 0)
      .Text("Text", {})
      .Boolean("AllowTabs", false)
      .Enum64("TextAlignment", 0)
      .Boolean("AllowSpellChecking", true)
      .Int64("MaximumCharactersAllowed", 0)
      .Text("ValidationMask", {})
      .Boolean("ReadOnly", false)
      .Enum64("UnicodeMode", 0)
      .Text("InitialParent", {});
  return b.Bytes();
}

QByteArray PushButtonTable() {
  // The font keys are written inline in a different order from Font's, so this table also tests
  // that order.
  auto b = Opening("PushButton1", 68, 376, 100, 20);
  b.Boolean("AllowAutoDeactivate", false)
      .Enum64("MacButtonStyle", 0)
      .Boolean("Cancel", false)
      .Text("Caption", QStringLiteral("Calculate"))
      .Boolean("Default", true)
      .Boolean("Enabled", true)
      .Text("Tooltip", {})
      .Boolean("Transparent", true)
      .Boolean("Visible", true)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", 0)
      .Enum8("FontUnit", 0)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .Text("InitialParent", {});
  return b.Bytes();
}

QByteArray PopupMenuTable() {
  auto b = Opening("PopupMenu1", 20, 344, 192, 20);
  b.Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .Text("Tooltip", {})
      .Text("InitialValue", QStringLiteral("Corner radius\r\nDiagonal measurement"))
      .Int64("SelectedRowIndex", 0)
      .Boolean("Transparent", true)
      .Boolean("Visible", true)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", 0)
      .Enum8("FontUnit", 0)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .Text("InitialParent", {});
  return b.Bytes();
}

QByteArray LabelTable() {
  auto b = Opening("StaticText3", 15, 410, 499, 13);
  b.Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .Text("Tooltip", {})
      .Boolean("Multiline", false)
      .Boolean("Selectable", false)
      .Enum64("TextAlignment", 2)
      .ColorValue("TextColor", Color::FromRGB(128, 128, 0))
      .Boolean("Transparent", true)
      .Text("Text", QStringLiteral("Kestrava calculator 2009-2026"))
      .Boolean("Visible", true);
  // Bold with size 10. The test expects a font pixel size of 10, so with FontUnit 0 the size is
  // applied in pixels.
  Font(b, true, 10).Text("InitialParent", {});
  return b.Bytes();
}

QByteArray CanvasTable() {
  // Enabled false and AllowFocus false are read back as a disabled widget with Qt::NoFocus.
  auto b = Opening("Canvas1", 26, 106, 168, 122);
  b.Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", false)
      .Text("Tooltip", {})
      .Boolean("AllowFocusRing", false)
      .Boolean("Visible", true)
      .Boolean("AllowFocus", false)
      .Boolean("AllowTabs", false)
      .Boolean("Transparent", true)
      .Boolean("DoubleBuffer", false)
      .Boolean("Transparent", true)
      .Text("InitialParent", {});
  return b.Bytes();
}

QByteArray WindowTable() {
  // A window table has none of the Opening keys and starts directly with the size. Width and
  // Height become the content area's size.
  return PropertyTableBuilder()
      .Int64("Width", 525)
      .Int64("Height", 443)
      .Int64("MinimumWidth", 64)
      .Int64("MinimumHeight", 64)
      .Int64("MaximumWidth", 32000)
      .Int64("MaximumHeight", 32000)
      .Enum64("Type", 0)
      .Text("Title", QStringLiteral("Kestrava calculator"))
      .Boolean("HasCloseButton", true)
      .Boolean("HasMaximizeButton", false)
      .Boolean("HasMinimizeButton", true)
      .Boolean("HasFullScreenButton", false)
      .Boolean("Resizeable", false)
      .Boolean("Composite", false)
      .Int64("MacProcID", 0)
      .Boolean("FullScreen", false)
      .Enum64("DefaultLocation", 0)
      .Boolean("Visible", true)
      .Boolean("HasBackgroundColor", false)
      .ColorValue("BackgroundColor", Color::FromRGB(255, 255, 255))
      .Boolean("MenuBarVisible", true)
      .Boolean("LiveResize", false)
      .Bytes();
}

TEST_F(GuiTest, EachControlTableSetsItsProperties) {
  auto window = Open();
  auto box = window->__New<Listbox>();
  box->Constructor();
  // Each control is constructed before its table is applied. The same applies to every control
  // below.
  RuntimeMassPropertySetter(*box, ListboxTable());
  EXPECT_EQ(box->Name(), QStringLiteral("ListBox1"));
  EXPECT_EQ(box->_Widget()->geometry(), QRect(20, 240, 192, 100));
  EXPECT_EQ(box->RowCount(), 4);
  EXPECT_EQ(box->Cell(3, 0), QStringLiteral("Slot width"));
  EXPECT_EQ(box->GridLinesHorizontalStyle(), Listbox::kBorderThinSolid);
  EXPECT_EQ(box->GridLinesVerticalStyle(), Listbox::kBorderThickSolid);
  // This static_cast is unchecked and relies on the Listbox's widget being a QTableWidget.
  auto* table = static_cast<QTableWidget*>(box->_Widget());
  EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  auto area = window->__New<TextArea>();
  area->Constructor();
  RuntimeMassPropertySetter(*area, TextAreaTable());
  EXPECT_TRUE(area->MultiLine());
  EXPECT_FALSE(area->ReadOnly());
  EXPECT_EQ(static_cast<QPlainTextEdit*>(area->_Widget())->verticalScrollBarPolicy(),
            Qt::ScrollBarAlwaysOn);

  auto button = window->__New<PushButton>();
  button->Constructor();
  RuntimeMassPropertySetter(*button, PushButtonTable());
  EXPECT_EQ(button->Caption(), QStringLiteral("Calculate"));
  EXPECT_TRUE(button->Default());
  EXPECT_EQ(window->DefaultButton(), button);
  // Only one button per window holds Default, so setting it on the new button clears it on
  // Button().
  EXPECT_FALSE(window->Button()->Default());  // one default button per window

  auto popup = window->__New<PopupMenu>();
  popup->Constructor();
  RuntimeMassPropertySetter(*popup, PopupMenuTable());
  EXPECT_EQ(popup->RowCount(), 2);
  EXPECT_EQ(popup->RowText(1), QStringLiteral("Diagonal measurement"));
  EXPECT_EQ(popup->SelectedRowIndex(), 0);

  auto label = window->__New<Label>();
  label->Constructor();
  RuntimeMassPropertySetter(*label, LabelTable());
  EXPECT_EQ(label->TextAlignment(), Label::kAlignCenter);
  EXPECT_EQ(label->TextColor(), Color::FromRGB(128, 128, 0));
  EXPECT_TRUE(label->Bold());
  EXPECT_EQ(static_cast<QLabel*>(label->_Widget())->font().pixelSize(), 10);
  // The bold 10-pixel text must fit the label's 13-pixel height.
  EXPECT_LE(label->TextHeight(), label->Height());

  auto canvas = window->__New<Canvas>();
  canvas->Constructor();
  RuntimeMassPropertySetter(*canvas, CanvasTable());
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(canvas->_Widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(GuiTest, WindowTableSetsTitleAndFixedContentSize) {
  auto window = Open();
  RuntimeMassPropertySetter(*window, WindowTable());
  EXPECT_EQ(window->Title(), QStringLiteral("Kestrava calculator"));
  // The content area, not the whole window, takes the 525 by 443 size from the table.
  EXPECT_EQ(window->_ContentArea()->size(), QSize(525, 443));
  EXPECT_FALSE(window->Resizeable());
}

// A table cut anywhere inside an entry raises; it is read from a buffer of exactly
// its size, so a read past the end would show under the sanitizers.
// A new constructed control of class T in `window`, as the window makes its controls.
template <class T>
std::function<Ref<Object>()> NewControl(const Ref<TestWindow>& window) {
  // The lambda captures the window Ref by value, so each case can create its fresh control later,
  // inside the loop.
  return [window] {
    auto control = window->__New<T>();
    control->Constructor();
    return Ref<Object>(control);
  };
}

TEST_F(GuiTest, TruncatedTablesRaiseAndNeverReadPastTheirEnd) {
  auto window = Open();
  struct Case {
    const char* name;
    QByteArray table;
    std::function<Ref<Object>()> make;
  };
  const Case cases[] = {
      {"Listbox", ListboxTable(), NewControl<Listbox>(window)},
      {"TextArea", TextAreaTable(), NewControl<TextArea>(window)},
      {"PushButton", PushButtonTable(), NewControl<PushButton>(window)},
      {"PopupMenu", PopupMenuTable(), NewControl<PopupMenu>(window)},
      {"Label", LabelTable(), NewControl<Label>(window)},
      {"Canvas", CanvasTable(), NewControl<Canvas>(window)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Object> control = c.make();
    // Applying the whole table first must not throw. The same control then receives every
    // truncated prefix.
    EXPECT_NO_THROW(RuntimeMassPropertySetter(*control, c.table));
    int raised = 0;
    // Every prefix length from 1 byte up to one byte short of the full table is tried.
    for (qsizetype cut = 1; cut < c.table.size(); ++cut) {
      // Copying the prefix into a vector of exactly cut bytes places the view's end at the end of
      // the allocation.
      std::vector<char> exact(c.table.begin(), c.table.begin() + cut);
      try {
        RuntimeMassPropertySetter(*control, QByteArrayView(exact.data(), cut));
      } catch (const UnsupportedOperationException&) {
        ++raised;
      }
    }
    // A cut that ends between whole entries may read as a shorter complete table, so only a
    // majority of cuts must raise. For a 400-byte table, that means at least 201 of the 399 cuts.
    EXPECT_GT(raised, c.table.size() / 2);
  }
}

TEST_F(GuiTest, UnknownPropertyRaisesAndEntriesBeforeItStaySet) {
  auto window = Open();
  auto label = window->__New<Label>();
  label->Constructor();
  // The lowercase key "text" still sets Text, so the test also shows that key lookup ignores case.
  const QByteArray table = PropertyTableBuilder()
                               .Text("text", QStringLiteral("set"))
                               .Boolean("NoSuchKey", true)
                               .Text("Text", QStringLiteral("not reached"))
                               .Bytes();
  // Entries are applied in order until the unknown key throws. "set" therefore remains, and "not
  // reached" is never applied.
  EXPECT_THROW(RuntimeMassPropertySetter(*label, table), UnsupportedOperationException);
  EXPECT_EQ(label->Text(), QStringLiteral("set"));
  // A key of another control class is unknown here too.
  EXPECT_THROW(
      RuntimeMassPropertySetter(*label, PropertyTableBuilder().Text("Caption", {}).Bytes()),
      UnsupportedOperationException);
}

}  // namespace
}  // namespace fw::testing
