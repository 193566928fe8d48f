/*
 * Builds the serialized property tables that _CreateControls0 hands to RuntimeMassPropertySetter,
 * one byte array per control and one for the window. Every control table begins with the thirteen
 * placement entries from Opening, continues with entries particular to its kind and ends with
 * Closing, which appends InitialParent and serializes; the window's table uses neither. The four
 * labels share LabelTable, filled from a LabelSettings value. Each public accessor builds its
 * table on its first call and afterwards returns the same stored bytes.
 */
#include "window/design_tables.h"

#include <cstdint>

#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/text_area.h"
#include "framework/runtime/property_table.h"

namespace kestrava {

namespace {

using fw::Color;
using fw::PropertyTableBuilder;

constexpr Color kWhite = Color::FromRGB(255, 255, 255);
constexpr Color kBlack = Color::FromRGB(0, 0, 0);
constexpr Color kOlive = Color::FromRGB(128, 128, 0);
// The LL suffix keeps the literal a 64-bit constant for Int64; every control's Index entry carries
// this value.
constexpr std::int64_t kLowestIndex = -2147483648LL;
// Every font-bearing table writes FontUnit with Enum8, while the other enum entries go through
// Enum64.
constexpr std::uint8_t kDefaultFontUnit = 0;

// Given positionally in the brace initializers below, so the field order fixes each number's
// meaning: {"ListBox1", 20, 240, 192, 100, 0, false} is left 20, top 240, width 192, height 100,
// tab index 0, LockBottom off.
struct Placement {
  const char* name;
  std::int64_t left, top, width, height, tabIndex;
  bool lockBottom;
};

// The thirteen entries that open every control's table.
PropertyTableBuilder Opening(const Placement& p) {
  PropertyTableBuilder table;
  table.Text("Name", QString::fromLatin1(p.name))
      .Int64("Index", kLowestIndex)
      .Int64("Left", p.left)
      .Int64("Top", p.top)
      .Int64("Width", p.width)
      .Int64("Height", p.height)
      .Boolean("LockLeft", false)
      .Boolean("LockTop", false)
      .Boolean("LockRight", false)
      .Boolean("LockBottom", p.lockBottom)
      .Int64("TabIndex", p.tabIndex)
      .Int64("TabPanelIndex", 0)
      .Boolean("TabStop", true);
  return table;
}

// Takes the builder by reference and serializes it, so it must be the last call on a table; any
// entry added after it would be missing from the bytes.
QByteArray Closing(PropertyTableBuilder& table) {
  table.Text("InitialParent", QString());
  return table.Bytes();
}

// Also given positionally; alignment goes to the Enum64 TextAlignment entry and text is read as
// UTF-8.
struct LabelSettings {
  Placement placement;
  bool multiline;
  std::int64_t alignment;
  Color textColor;
  const char* text;
  bool bold;
  float fontSize;
};

// Fixes Enabled, Transparent and Visible on, Selectable and Italic off and the font name "System"
// for every label; only the settings' fields vary.
QByteArray LabelTable(const LabelSettings& s) {
  PropertyTableBuilder table = Opening(s.placement);
  table.Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .Text("Tooltip", QString())
      .Boolean("Multiline", s.multiline)
      .Boolean("Selectable", false)
      .Enum64("TextAlignment", s.alignment)
      .ColorValue("TextColor", s.textColor)
      .Boolean("Transparent", true)
      .Text("Text", QString::fromUtf8(s.text))
      .Boolean("Visible", true)
      .Boolean("Bold", s.bold)
      .Boolean("Italic", false)
      .Text("FontName", QStringLiteral("System"))
      .Boolean("Underline", false)
      .Single("FontSize", s.fontSize)
      .Enum8("FontUnit", kDefaultFontUnit);
  return Closing(table);
}

// The window's own table is built without Opening and Closing, so it has no Name, Index or
// InitialParent entry; a window of 525 x 443 that cannot be resized or maximized.
QByteArray BuildWindow1() {
  PropertyTableBuilder table;
  table.Int64("Width", 525)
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
      .ColorValue("BackgroundColor", kWhite)
      .Boolean("MenuBarVisible", true)
      .Boolean("LiveResize", false);
  return table.Bytes();
}

QByteArray BuildListBox1() {
  PropertyTableBuilder table = Opening({"ListBox1", 20, 240, 192, 100, 0, false});
  // InitialValue holds four rows separated by CR LF, each a label and a value separated by a tab,
  // in the PlayRow order height, breadth, radius or diagonal, slot; ColumnCount 2 gives the label
  // and value columns that kLabelColumn and kValueColumn index.
  table.Int64("_ScrollOffset", 0)
      .Int64("_ScrollWidth", -1)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("HasBorder", true)
      .Int64("ColumnCount", 2)
      .Text("ColumnWidths", QString())
      .Int64("DefaultRowHeight", 24)
      .Boolean("Enabled", true)
      .Enum64("GridLinesHorizontalStyle", fw::Listbox::kBorderThinSolid)
      .Enum64("GridLinesVerticalStyle", fw::Listbox::kBorderThickSolid)
      .Boolean("HasHeader", false)
      .Int64("HeadingIndex", -1)
      .Text("Tooltip", QString())
      .Text("InitialValue", QStringLiteral("Wire height\t16\r\nWire breadth\t22\r\n"
                                           "Corner radius\t2\r\nSlot width\t18.5"))
      .Boolean("HasHorizontalScrollbar", false)
      .Boolean("HasVerticalScrollbar", false)
      .Boolean("DropIndicatorVisible", false)
      .Boolean("Transparent", true)
      .Boolean("AllowFocusRing", false)
      .Boolean("Visible", true)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", 0)
      .Enum8("FontUnit", kDefaultFontUnit)
      .Boolean("Underline", false)
      .Boolean("AllowAutoHideScrollbars", true)
      .Boolean("AllowResizableColumns", false)
      .Boolean("AllowRowDragging", false)
      .Boolean("AllowRowReordering", false)
      .Boolean("AllowExpandableRows", false)
      .Boolean("RequiresSelection", false)
      .Enum64("RowSelectionType", 0);
  return Closing(table);
}

QByteArray BuildEditField1() {
  // EditField1 is the only control with LockBottom set, and tab index 9 puts it after all the
  // others.
  PropertyTableBuilder table = Opening({"EditField1", 227, 51, 278, 321, 9, true});
  // A multiline area with a vertical scrollbar and empty initial text, into which the Calculate
  // handler appends report blocks.
  table.Boolean("AllowAutoDeactivate", false)
      .ColorValue("BackgroundColor", kWhite)
      .Boolean("HasBorder", true)
      .Boolean("Enabled", true)
      .Text("Format", QString())
      .Text("Tooltip", QString())
      .Boolean("HideSelection", true)
      .Double("LineHeight", 0)
      .Double("LineSpacing", 1)
      .Boolean("Multiline", true)
      .Boolean("HasHorizontalScrollbar", false)
      .Boolean("HasVerticalScrollbar", true)
      .Boolean("AllowStyledText", false)
      .ColorValue("TextColor", kBlack)
      .Boolean("Transparent", true)
      .Boolean("AllowFocusRing", false)
      .Boolean("Visible", true)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", 0)
      .Enum8("FontUnit", kDefaultFontUnit)
      .Boolean("Underline", false)
      .Text("Text", QString())
      .Boolean("AllowTabs", false)
      .Enum64("TextAlignment", fw::TextArea::kAlignDefault)
      .Boolean("AllowSpellChecking", true)
      .Int64("MaximumCharactersAllowed", 0)
      .Text("ValidationMask", QString())
      .Boolean("ReadOnly", false)
      .Enum64("UnicodeMode", 0);
  return Closing(table);
}

QByteArray BuildPushButton1() {
  // Default true marks this Calculate button as the window's default button.
  PropertyTableBuilder table = Opening({"PushButton1", 68, 376, 100, 20, 4, false});
  table.Boolean("AllowAutoDeactivate", false)
      .Enum64("MacButtonStyle", 0)
      .Boolean("Cancel", false)
      .Text("Caption", QStringLiteral("Calculate"))
      .Boolean("Default", true)
      .Boolean("Enabled", true)
      .Text("Tooltip", QString())
      .Boolean("Transparent", true)
      .Boolean("Visible", true)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", 0)
      .Enum8("FontUnit", kDefaultFontUnit)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Boolean("Underline", false);
  return Closing(table);
}

QByteArray BuildPopupMenu1() {
  PropertyTableBuilder table = Opening({"PopupMenu1", 20, 344, 192, 20, 7, false});
  // Two rows, corner radius and diagonal measurement; SelectedRowIndex 0 selects the corner radius
  // row before the change handler is bound.
  table.Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .Text("Tooltip", QString())
      .Text("InitialValue", QStringLiteral("Corner radius\r\nDiagonal measurement"))
      .Int64("SelectedRowIndex", 0)
      .Boolean("Transparent", true)
      .Boolean("Visible", true)
      .Text("FontName", QStringLiteral("System"))
      .Single("FontSize", 0)
      .Enum8("FontUnit", kDefaultFontUnit)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Boolean("Underline", false);
  return Closing(table);
}

QByteArray BuildCanvas1() {
  // 168 x 122 is the same size as the wide scene of renderWireInSlot, so the backdrop picture fits
  // the canvas without scaling.
  PropertyTableBuilder table = Opening({"Canvas1", 26, 106, 168, 122, 8, false});
  // Enabled and AllowFocus are off, so the canvas only shows the picture.
  table.Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", false)
      .Text("Tooltip", QString())
      .Boolean("AllowFocusRing", false)
      .Boolean("Visible", true)
      .Boolean("AllowFocus", false)
      .Boolean("AllowTabs", false)
      .Boolean("Transparent", true)
      .Boolean("DoubleBuffer", false)
      .Boolean("Transparent", true);
  return Closing(table);
}

QByteArray BuildStaticText1() {
  // StaticText1's hint, bold at size 12 and wrapped over two lines by Multiline.
  return LabelTable(
      {{"StaticText1", 15, 15, 202, 49, 2, false},
       true,
       fw::Label::kAlignDefault,
       kBlack,
       "Enter wire and slot dimension either in mm or mil (1/1000th inch). Use decimal point.",
       true,
       12});
}

QByteArray BuildStaticText2() {
  // Left 224 and width 281 end at 505, the same right edge as EditField1 (227 + 278), so the
  // centred heading spans the result area.
  return LabelTable({{"StaticText2", 224, 15, 281, 22, 3, false},
                     false,
                     fw::Label::kAlignCenter,
                     kBlack,
                     "Half of total play",
                     true,
                     0});
}

QByteArray BuildStaticText3() {
  // Olive footer from 15 to 514, its bottom at 410 + 13 = 423, inside the window's height of 443.
  return LabelTable({{"StaticText3", 15, 410, 499, 13, 5, false},
                     false,
                     fw::Label::kAlignCenter,
                     kOlive,
                     "Kestrava calculator 2009 - 2026",
                     false,
                     10});
}

QByteArray BuildStaticText4() {
  // StaticText4, not bold, explains the diagonal choice that PopupMenu1 offers.
  return LabelTable(
      {{"StaticText4", 15, 62, 202, 48, 6, false},
       true,
       fw::Label::kAlignDefault,
       kBlack,
       "Instead of curve radius you may alternatively enter the measured diagonal of the wire! "
       "Please select diagonal.",
       false,
       10});
}

// Each table is built once, on first use.
template <QByteArray (*build)()>
const QByteArray& BuiltOnce() {
  // A separate static for each instantiation: each Build function runs at most once, on the first
  // call, and the language runs that initialization only once even when first calls coincide.
  static const QByteArray table = build();
  return table;
}

}  // namespace

// The returned reference refers to the static inside BuiltOnce, so it stays valid for the rest of
// the program.
const QByteArray& Window1DesignTable() {
  return BuiltOnce<&BuildWindow1>();
}
const QByteArray& ListBox1DesignTable() {
  return BuiltOnce<&BuildListBox1>();
}
const QByteArray& EditField1DesignTable() {
  return BuiltOnce<&BuildEditField1>();
}
const QByteArray& StaticText1DesignTable() {
  return BuiltOnce<&BuildStaticText1>();
}
const QByteArray& StaticText2DesignTable() {
  return BuiltOnce<&BuildStaticText2>();
}
const QByteArray& PushButton1DesignTable() {
  return BuiltOnce<&BuildPushButton1>();
}
const QByteArray& StaticText3DesignTable() {
  return BuiltOnce<&BuildStaticText3>();
}
const QByteArray& StaticText4DesignTable() {
  return BuiltOnce<&BuildStaticText4>();
}
const QByteArray& PopupMenu1DesignTable() {
  return BuiltOnce<&BuildPopupMenu1>();
}
const QByteArray& Canvas1DesignTable() {
  return BuiltOnce<&BuildCanvas1>();
}

}  // namespace kestrava
