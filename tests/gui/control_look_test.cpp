// What the calculator window's controls show when it opens, read from their widgets
// and from what they draw: the face, size and weight of each text, its colour and
// alignment, the table's grid lines, the frames, the result area's scroll bars, wrapping
// and Tab key, and which controls take input. The expected values are the window's
// design as the user sees it, never a copy of the tables that produce it.
#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "ink_lines.h"
#include "program_fixture.h"

namespace kestrava::testing {
namespace {

// The framework's system face, and its size where a control gives none.
constexpr char kSystemFace[] = "DejaVu Sans Condensed";
constexpr int kSystemPixelSize = 12;

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

using ControlLookTest = ProgramTest;

QImage Shot(QWidget* widget) {
  QApplication::processEvents();
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour that covers most of the image: what the text is drawn on.
QRgb Background(const QImage& image) {
  std::map<QRgb, int> count;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
  }
  QRgb most = 0;
  int highest = 0;
  for (const auto& [colour, n] : count) {
    if (n > highest) highest = n, most = colour;
  }
  return most;
}

// Whether `image` draws its text in `colour`. Smoothed edges blend the text colour
// into the background and the blend depends on the machine's font rendering, so the
// pixel farthest from the background is taken: it must differ from the background in
// the direction of the colour and by at least half as much.
::testing::AssertionResult DrawsTextIn(const QImage& image, QRgb colour) {
  const QRgb background = Background(image);
  const auto difference = [background](QRgb pixel) {
    return std::array<double, 3>{double(qRed(pixel) - qRed(background)),
                                 double(qGreen(pixel) - qGreen(background)),
                                 double(qBlue(pixel) - qBlue(background))};
  };
  const auto length = [](const std::array<double, 3>& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  };
  QRgb strongest = background;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (length(difference(image.pixel(x, y))) > length(difference(strongest))) {
        strongest = image.pixel(x, y);
      }
    }
  }
  const std::array<double, 3> drawn = difference(strongest);
  const std::array<double, 3> wanted = difference(colour);
  const double cosine = (drawn[0] * wanted[0] + drawn[1] * wanted[1] + drawn[2] * wanted[2]) /
                        std::max(1e-9, length(drawn) * length(wanted));
  if (cosine >= 0.98 && length(drawn) >= 0.5 * length(wanted)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the strongest pixel " << QColor(strongest).name().toStdString() << " on "
         << QColor(background).name().toStdString() << " is no shade of "
         << QColor(colour).name().toStdString();
}

// The lines of text drawn on the colour that covers most of the image.
std::vector<InkLine> DrawnLines(const QImage& image) {
  return InkLines(image, Background(image));
}

// Every text is drawn in the system face; sizes are pixels.
struct FontCase {
  const char* control;
  int pixelSize;
  bool bold;
};

void PrintTo(const FontCase& c, std::ostream* os) {
  *os << c.control;
}

class ControlFontTest : public ProgramTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ControlFontTest, ShowsTheSystemFaceAtItsSizeAndWeight) {
  QWidget* widget = ControlWidget(GetParam().control);
  ASSERT_NE(widget, nullptr);
  const QFontInfo shown(widget->font());
  EXPECT_EQ(shown.family(), QString::fromLatin1(kSystemFace));
  EXPECT_EQ(shown.pixelSize(), GetParam().pixelSize);
  EXPECT_EQ(shown.bold(), GetParam().bold);
  // The face's own bold cut, not a regular one thickened: that would be wider.
  EXPECT_EQ(shown.styleName().contains(QLatin1String("Bold")), GetParam().bold)
      << shown.styleName().toStdString();
  EXPECT_FALSE(shown.italic());
  EXPECT_FALSE(shown.underline());
}

INSTANTIATE_TEST_SUITE_P(Fonts, ControlFontTest,
                         ::testing::Values(FontCase{"StaticText1", 12, true},
                                           FontCase{"StaticText2", kSystemPixelSize, true},
                                           FontCase{"StaticText3", 10, false},
                                           FontCase{"StaticText4", 10, false},
                                           FontCase{"ListBox1", kSystemPixelSize, false},
                                           FontCase{"EditField1", kSystemPixelSize, false},
                                           FontCase{"PushButton1", kSystemPixelSize, false},
                                           FontCase{"PopupMenu1", kSystemPixelSize, false}),
                         [](const auto& info) { return std::string(info.param.control); });

// The labels as drawn: the text, its colour, its alignment in the rectangle, and
// whether it wraps onto several lines.
enum class Alignment { kLeft, kCentred };

struct LabelCase {
  const char* control;
  const char* text;  // none: checked on its own below
  QRgb colour;
  Alignment alignment;
  bool wraps;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.control;
}

class LabelLookTest : public ProgramTest, public ::testing::WithParamInterface<LabelCase> {
 protected:
  QLabel* Shown() const { return qobject_cast<QLabel*>(ControlWidget(GetParam().control)); }
};

TEST_P(LabelLookTest, ShowsItsTextInItsColour) {
  QLabel* label = Shown();
  ASSERT_NE(label, nullptr);
  if (GetParam().text != nullptr) {
    EXPECT_EQ(label->text(), QString::fromUtf8(GetParam().text));
  }
  EXPECT_TRUE(DrawsTextIn(Shot(label), GetParam().colour));
}

TEST_P(LabelLookTest, LinesSitWhereItsAlignmentPutsThem) {
  QLabel* label = Shown();
  ASSERT_NE(label, nullptr);
  const QImage shot = Shot(label);
  const std::vector<InkLine> lines = DrawnLines(shot);
  ASSERT_FALSE(lines.empty()) << "nothing drawn";
  if (GetParam().wraps) {
    EXPECT_GT(lines.size(), 1u) << "the text does not wrap";
  } else {
    EXPECT_EQ(lines.size(), 1u);
  }
  // A glyph's side bearing leaves a pixel or two before the ink.
  constexpr int kBearing = 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int leftGap = lines[i].left;
    const int rightGap = shot.width() - 1 - lines[i].right;
    SCOPED_TRACE(::testing::Message() << "line " << i << ": " << leftGap << " px free on the left, "
                                      << rightGap << " on the right");
    if (GetParam().alignment == Alignment::kLeft) {
      EXPECT_LE(leftGap, kBearing);
    } else {
      EXPECT_LE(std::abs(leftGap - rightGap), kBearing);
    }
  }
}

TEST_P(LabelLookTest, TextCannotBeSelected) {
  QLabel* label = Shown();
  ASSERT_NE(label, nullptr);
  const std::vector<InkLine> lines = DrawnLines(Shot(label));
  ASSERT_FALSE(lines.empty());
  const QPoint onText((lines[0].left + lines[0].right) / 2, label->height() / 2);
  QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, onText);
  QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(lines[0].left, onText.y()));
  QTest::mouseMove(label, QPoint(lines[0].right, onText.y()));
  QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(lines[0].right, onText.y()));
  EXPECT_FALSE(label->hasSelectedText());
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelLookTest,
    ::testing::Values(
        LabelCase{"StaticText1",
                  "Enter wire and slot dimension either in mm or mil (1/1000th inch). Use "
                  "decimal point.",
                  kBlack, Alignment::kLeft, true},
        LabelCase{"StaticText2", "Half of total play", kBlack, Alignment::kCentred, false},
        LabelCase{"StaticText3", nullptr, kOlive, Alignment::kCentred, false},
        LabelCase{"StaticText4",
                  "Instead of curve radius you may alternatively enter the measured diagonal "
                  "of the wire! Please select diagonal.",
                  kBlack, Alignment::kLeft, true}),
    [](const auto& info) { return std::string(info.param.control); });

// The grid lines of the table as drawn between its lower rows (the first row may carry
// the focus frame): a line is a row or column of pixels of one colour that is not the
// cells' background. Returns how many such pixel lines run side by side near `at`.
int SolidLinesAcross(const QImage& image, Qt::Orientation along, int at, int from, int to) {
  const QRgb background = Background(image);
  int solid = 0;
  for (int offset = -2; offset <= 2; ++offset) {
    const int line = at + offset;
    const QRgb first = along == Qt::Horizontal ? image.pixel(from, line) : image.pixel(line, from);
    if (first == background) continue;
    bool same = true;
    for (int i = from; i <= to && same; ++i) {
      same = (along == Qt::Horizontal ? image.pixel(i, line) : image.pixel(line, i)) == first;
    }
    if (same) ++solid;
  }
  return solid;
}

TEST_F(ControlLookTest, TableDrawsThinSolidLinesBetweenRowsAndThickOnesBetweenColumns) {
  QAbstractItemView* table = Table();
  const QImage shot = Shot(table->viewport());
  const QRect label1 = table->visualRect(table->model()->index(1, 0));
  const QRect label2 = table->visualRect(table->model()->index(2, 0));
  const QRect value3 = table->visualRect(table->model()->index(3, 1));
  // Between rows 1 and 2 and between rows 2 and 3, across the label column short of
  // the line between the columns.
  for (const QRect& cell : {label1, label2}) {
    EXPECT_EQ(SolidLinesAcross(shot, Qt::Horizontal, cell.bottom(), cell.left(), cell.right() - 3),
              1)
        << "below row at y " << cell.top();
  }
  // Between the columns, from the top of row 1 to the bottom of the last row.
  EXPECT_EQ(SolidLinesAcross(shot, Qt::Vertical, label1.right(), label1.top(), value3.bottom()), 2);
}

TEST_F(ControlLookTest, TableAndResultAreaAreFramed) {
  EXPECT_GT(Table()->frameWidth(), 0);
  EXPECT_GT(ResultArea()->frameWidth(), 0);
}

TEST_F(ControlLookTest, ResultAreaIsWhiteWithAVerticalScrollBarEvenWhenEmpty) {
  QPlainTextEdit* area = ResultArea();
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_EQ(Background(Shot(area->viewport())), kWhite);
}

TEST_F(ControlLookTest, ResultAreaShowsReportsInBlack) {
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  EXPECT_TRUE(DrawsTextIn(Shot(ResultArea()->viewport()), kBlack));
}

TEST_F(ControlLookTest, ResultAreaWrapsALongLineInsteadOfScrollingSideways) {
  QPlainTextEdit* area = ResultArea();
  QTest::mouseClick(area->viewport(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([area] { return area->hasFocus(); }));
  QTest::keyClicks(area, QString(120, QLatin1Char('w')));
  QApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_GT(DrawnLines(Shot(area->viewport())).size(), 1u) << "the line does not wrap";
}

TEST_F(ControlLookTest, UserTypesIntoTheResultAreaAndTabLeavesIt) {
  QPlainTextEdit* area = ResultArea();
  QTest::mouseClick(area->viewport(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([area] { return area->hasFocus(); }));
  QTest::keyClicks(area, QStringLiteral("note"));
  PressOnFocus(Qt::Key_Tab);
  EXPECT_EQ(ResultText(), "note") << "the Tab key typed into the area";
  EXPECT_TRUE(WaitUntil([area] { return !area->hasFocus(); })) << "Tab kept the focus";
}

// Every control takes input but the drawing area.
struct EnabledCase {
  const char* control;
  bool enabled;
};

void PrintTo(const EnabledCase& c, std::ostream* os) {
  *os << c.control;
}

class ControlEnabledTest : public ProgramTest, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(ControlEnabledTest, TakesInputUnlessItIsTheDrawingArea) {
  QWidget* widget = ControlWidget(GetParam().control);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->isEnabled(), GetParam().enabled);
  EXPECT_TRUE(widget->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlEnabledTest,
    ::testing::Values(EnabledCase{"ListBox1", true}, EnabledCase{"EditField1", true},
                      EnabledCase{"StaticText1", true}, EnabledCase{"StaticText2", true},
                      EnabledCase{"PushButton1", true}, EnabledCase{"StaticText3", true},
                      EnabledCase{"StaticText4", true}, EnabledCase{"PopupMenu1", true},
                      EnabledCase{"Canvas1", false}),
    [](const auto& info) { return std::string(info.param.control); });

}  // namespace
}  // namespace kestrava::testing
