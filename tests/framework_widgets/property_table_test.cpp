// The design-time table decoder on tables of its own: every value type, the keys of
// each control class and of a window, and broken tables. The program's own tables
// are tested through what its window shows (tests/gui/control_look_test.cpp).
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

#include "test_window.h"

namespace fw::testing {
namespace {

// The keys that open every control's table as a layout editor writes them.
PropertyTableBuilder Opening(const char* name, int left, int top, int width, int height) {
  // Every table starts with the same identity, geometry, lock and tab keys. The builder is
  // returned by value, so each table function extends its own copy.
  PropertyTableBuilder b;
  b.Text("Name", QString::fromLatin1(name))
      .Int64("Index", 7)
      .Int64("Left", left)
      .Int64("Top", top)
      .Int64("Width", width)
      .Int64("Height", height)
      .Boolean("LockLeft", true)
      .Boolean("LockTop", true)
      .Boolean("LockRight", false)
      .Boolean("LockBottom", false)
      .Int64("TabIndex", 3)
      .Int64("TabPanelIndex", 0)
      .Boolean("TabStop", true);
  return b;
}

// Appends the font keys used by every table here except the canvas's. It returns the same builder
// so the caller can chain InitialParent on. The size is written as a Single.
PropertyTableBuilder& Font(PropertyTableBuilder& b, bool bold, float size) {
  return b.Boolean("Bold", bold)
      .Boolean("Italic", false)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", size)
      .Enum8("FontUnit", 0)
      .Boolean("Underline", false);
}

// Three columns, and an InitialValue of two tab-separated rows ending in a line end, which the
// test expects to give 2 rows, not 3. Both scroll bar keys set true and HasBorder false appear on
// the QTableWidget as ScrollBarAsNeeded and NoFrame.
QByteArray ListboxTable() {
  auto b = Opening("Grid", 5, 6, 150, 80);
  b.Int64("_ScrollOffset", 0)
      .Int64("_ScrollWidth", -1)
      .Boolean("HasBorder", false)
      .Int64("ColumnCount", 3)
      .Text("ColumnWidths", QStringLiteral("40,*"))
      .Int64("DefaultRowHeight", 20)
      .Boolean("Enabled", true)
      .Enum64("GridLinesHorizontalStyle", Listbox::kBorderThinDotted)
      .Enum64("GridLinesVerticalStyle", Listbox::kBorderNone)
      .Boolean("HasHeader", false)
      .Int64("HeadingIndex", -1)
      .Text("InitialValue", QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"))
      .Boolean("HasHorizontalScrollbar", true)
      .Boolean("HasVerticalScrollbar", true)
      .Boolean("DropIndicatorVisible", false)
      .Boolean("AllowAutoHideScrollbars", false)
      .Boolean("AllowResizableColumns", true)
      .Boolean("AllowRowDragging", false)
      .Boolean("AllowRowReordering", false)
      .Boolean("AllowExpandableRows", false)
      .Boolean("RequiresSelection", true)
      .Enum64("RowSelectionType", 1);
  // InitialParent closes each control table here, after the font keys.
  Font(b, true, 11).Text("InitialParent", {});
  return b.Bytes();
}

// HasVerticalScrollbar false must turn the scroll bar fully off, and AllowTabs true must keep Tab
// inside the editor. The two colours must land in the palette's Text and Base roles.
QByteArray TextAreaTable() {
  auto b = Opening("Notes", 170, 6, 120, 90);
  b.ColorValue("BackgroundColor", Color::FromRGB(10, 20, 30))
      .Boolean("HasBorder", false)
      .Text("Format", {})
      .Text("Tooltip", QStringLiteral("notes"))
      .Boolean("HideSelection", false)
      .Double("LineHeight", 0)
      .Double("LineSpacing", 1.5)
      .Boolean("Multiline", false)
      .Boolean("HasVerticalScrollbar", false)
      .Boolean("AllowStyledText", true)
      .ColorValue("TextColor", Color::FromRGB(200, 0, 0))
      .Text("Text", QStringLiteral("note"))
      .Boolean("AllowTabs", true)
      .Enum64("TextAlignment", 0)
      .Boolean("AllowSpellChecking", false)
      .Int64("MaximumCharactersAllowed", 0)
      .Text("ValidationMask", {})
      .Boolean("ReadOnly", true)
      .Enum64("UnicodeMode", 0);
  Font(b, false, 9).Text("InitialParent", {});
  return b.Bytes();
}

// Both Default and Cancel are set. Taking Default makes this button the window's default button,
// away from the window's own button.
QByteArray PushButtonTable() {
  auto b = Opening("Go", 5, 200, 60, 24);
  b.Enum64("MacButtonStyle", 0)
      .Boolean("Cancel", true)
      .Text("Caption", QStringLiteral("Go"))
      .Boolean("Default", true);
  Font(b, false, 0).Text("InitialParent", {});
  return b.Bytes();
}

// Three rows with selected index 2, the last row, so the index and the text can be checked
// together.
QByteArray PopupMenuTable() {
  auto b = Opening("Choice", 5, 230, 100, 24);
  b.Text("InitialValue", QStringLiteral("x\r\ny\r\nz")).Int64("SelectedRowIndex", 2);
  Font(b, false, 0).Text("InitialParent", {});
  return b.Bytes();
}

// Right alignment, blue text and a bold 14 font, each checked on the QLabel as well as through the
// control.
QByteArray LabelTable() {
  auto b = Opening("Caption", 5, 260, 120, 30);
  b.Boolean("Multiline", true)
      .Boolean("Selectable", false)
      .Enum64("TextAlignment", Label::kAlignRight)
      .ColorValue("TextColor", Color::FromRGB(0, 0, 255))
      .Text("Text", QStringLiteral("right"));
  Font(b, true, 14).Text("InitialParent", {});
  return b.Bytes();
}

// Disabled but focusable: AllowFocus true must give the widget Qt::StrongFocus while Enabled false
// still holds.
QByteArray CanvasTable() {
  auto b = Opening("Picture", 200, 200, 40, 40);
  b.Boolean("Enabled", false)
      .Boolean("AllowFocus", true)
      .Boolean("AllowTabs", false)
      .Boolean("DoubleBuffer", true)
      .Boolean("Transparent", false)
      .Text("InitialParent", {});
  return b.Bytes();
}

// Only the title, size and Resizeable are read back. Every other key only has to be accepted,
// since an unknown key would raise.
QByteArray WindowTable() {
  return PropertyTableBuilder()
      .Int64("Width", 300)
      .Int64("Height", 200)
      .Int64("MinimumWidth", 100)
      .Int64("MinimumHeight", 100)
      .Int64("MaximumWidth", 1000)
      .Int64("MaximumHeight", 1000)
      .Enum64("Type", 0)
      .Text("Title", QStringLiteral("Plain window"))
      .Boolean("HasCloseButton", true)
      .Boolean("HasMaximizeButton", false)
      .Boolean("HasMinimizeButton", false)
      .Boolean("HasFullScreenButton", false)
      .Boolean("Resizeable", false)
      .Boolean("Composite", true)
      .Int64("MacProcID", 0)
      .Boolean("FullScreen", false)
      .Enum64("DefaultLocation", 1)
      .Boolean("Visible", true)
      .Boolean("HasBackgroundColor", true)
      .ColorValue("BackgroundColor", Color::FromRGB(1, 2, 3))
      .Boolean("MenuBarVisible", true)
      .Boolean("LiveResize", true)
      .Bytes();
}

// Makes the control, constructs it and then fills it, the same order NewControl uses before the
// truncation test applies its tables.
template <class T>
Ref<T> NewWithTable(TestWindow& window, const QByteArray& table) {
  auto control = window.__New<T>();
  control->Constructor();
  RuntimeMassPropertySetter(*control, table);
  return control;
}

TEST_F(GuiTest, EachControlClassTakesTheKeysOfItsTable) {
  auto window = Open();
  auto box = NewWithTable<Listbox>(*window, ListboxTable());
  EXPECT_EQ(box->Name(), QStringLiteral("Grid"));
  EXPECT_EQ(box->QtWidget()->geometry(), QRect(5, 6, 150, 80));
  EXPECT_EQ(box->ColumnCount(), 3);
  EXPECT_EQ(box->RowCount(), 2) << "a final line end adds no row";
  EXPECT_EQ(box->Cell(1, 2), QStringLiteral("f"));
  EXPECT_EQ(box->GridLinesHorizontalStyle(), Listbox::kBorderThinDotted);
  EXPECT_EQ(box->GridLinesVerticalStyle(), Listbox::kBorderNone);
  EXPECT_TRUE(box->Bold());
  EXPECT_EQ(box->FontSize(), 11.0f);
  auto* table = static_cast<QTableWidget*>(box->QtWidget());
  EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(table->frameShape(), QFrame::NoFrame);

  auto area = NewWithTable<TextArea>(*window, TextAreaTable());
  EXPECT_EQ(area->Text(), QStringLiteral("note"));
  EXPECT_EQ(area->Tooltip(), QStringLiteral("notes"));
  EXPECT_FALSE(area->MultiLine());
  EXPECT_TRUE(area->ReadOnly());
  auto* editor = static_cast<QPlainTextEdit*>(area->QtWidget());
  EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(editor->tabChangesFocus());
  EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(200, 0, 0));
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(10, 20, 30));
  // FontSize 9 comes out as a pixel size of 9.
  EXPECT_EQ(editor->font().pixelSize(), 9);

  auto button = NewWithTable<PushButton>(*window, PushButtonTable());
  EXPECT_EQ(button->Caption(), QStringLiteral("Go"));
  EXPECT_TRUE(button->Cancel());
  EXPECT_TRUE(button->Default());
  EXPECT_EQ(window->DefaultButton(), button);
  EXPECT_FALSE(window->Button()->Default());  // one default button per window

  auto popup = NewWithTable<PopupMenu>(*window, PopupMenuTable());
  EXPECT_EQ(popup->RowCount(), 3);
  EXPECT_EQ(popup->RowText(2), QStringLiteral("z"));
  EXPECT_EQ(popup->SelectedRowIndex(), 2);

  auto label = NewWithTable<Label>(*window, LabelTable());
  EXPECT_EQ(label->Text(), QStringLiteral("right"));
  EXPECT_TRUE(label->MultiLine());
  EXPECT_EQ(label->TextAlignment(), Label::kAlignRight);
  EXPECT_EQ(label->TextColor(), Color::FromRGB(0, 0, 255));
  auto* shown = static_cast<QLabel*>(label->QtWidget());
  EXPECT_TRUE(shown->alignment().testFlag(Qt::AlignRight));
  EXPECT_TRUE(shown->font().bold());
  EXPECT_EQ(shown->font().pixelSize(), 14);

  auto canvas = NewWithTable<Canvas>(*window, CanvasTable());
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(canvas->QtWidget()->focusPolicy(), Qt::StrongFocus);
}

TEST_F(GuiTest, WindowTableSetsTitleAndFixedContentSize) {
  auto window = Open();
  RuntimeMassPropertySetter(*window, WindowTable());
  EXPECT_EQ(window->Title(), QStringLiteral("Plain window"));
  // The table's Width and Height of 300 and 200 size the content area.
  EXPECT_EQ(window->ContentArea()->size(), QSize(300, 200));
  EXPECT_FALSE(window->Resizeable());
}

// A table cut anywhere inside an entry raises; it is read from a buffer of exactly
// its size, so a read past the end would show under the sanitizers.
// A new constructed control of class T in `window`, as the window makes its controls.
template <class T>
std::function<Ref<Object>()> NewControl(const Ref<TestWindow>& window) {
  // The window Ref is copied into the lambda, which keeps the window alive for as long as the case
  // table holds the function.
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
    // One control per class takes the whole table first, which must succeed, then each shortened
    // copy in turn.
    Ref<Object> control = c.make();
    EXPECT_NO_THROW(RuntimeMassPropertySetter(*control, c.table));
    int raised = 0;
    // Every proper prefix is tried, from 1 byte up to size minus 1. Copying it into a vector of
    // exactly cut bytes leaves no bytes after it inside the buffer for a decoder to read.
    for (qsizetype cut = 1; cut < c.table.size(); ++cut) {
      std::vector<char> exact(c.table.begin(), c.table.begin() + cut);
      try {
        RuntimeMassPropertySetter(*control, QByteArrayView(exact.data(), cut));
      } catch (const UnsupportedOperationException&) {
        ++raised;
      }
    }
    // Not every cut has to raise, but more than half must. For example, a 300-byte table gives 299
    // cuts, of which at least 151 must raise.
    EXPECT_GT(raised, c.table.size() / 2);
  }
}

TEST_F(GuiTest, UnknownPropertyRaisesAndEntriesBeforeItStaySet) {
  auto window = Open();
  auto label = window->__New<Label>();
  label->Constructor();
  const QByteArray table = PropertyTableBuilder()
                               .Text("text", QStringLiteral("set"))
                               .Boolean("NoSuchKey", true)
                               .Text("Text", QStringLiteral("not reached"))
                               .Bytes();
  EXPECT_THROW(RuntimeMassPropertySetter(*label, table), UnsupportedOperationException);
  // The entry before the bad key stays applied, so entries take effect one by one rather than
  // after the whole table is checked.
  EXPECT_EQ(label->Text(), QStringLiteral("set"));
  // A key of another control class is unknown here too.
  EXPECT_THROW(
      RuntimeMassPropertySetter(*label, PropertyTableBuilder().Text("Caption", {}).Bytes()),
      UnsupportedOperationException);
}

}  // namespace
}  // namespace fw::testing
