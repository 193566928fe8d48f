// How the calculator window looks when it opens: its size and buttons, where each
// control sits, what the table, the selector and the result area show, and whether
// every label's text fits its rectangle. Saves a screenshot beside the test program.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

using WindowLayoutTest = ProgramTest;

// Equal minimum and maximum sizes are what stop the user from resizing the content area or the
// frame, and the frame's height must be exactly the menu bar plus 443, so nothing else may add to
// it.
TEST_F(WindowLayoutTest, ContentAreaIsFixedAt525By443BelowTheMenuBar) {
  QWidget* content = window->ContentArea();
  EXPECT_EQ(content->size(), QSize(525, 443));
  EXPECT_EQ(content->minimumSize(), content->maximumSize()) << "the user can resize it";
  EXPECT_EQ(Frame()->minimumSize(), Frame()->maximumSize()) << "the user can resize the frame";
  auto* bar = Frame()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  // The bar must end at or above the content area's top edge, so the two never overlap.
  EXPECT_LE(bar->geometry().bottom(), content->geometry().top());
  EXPECT_EQ(Frame()->height(), bar->height() + 443);
  // The window's own Width and Height report the content area's size, not the frame's, which is
  // taller by the menu bar.
  EXPECT_EQ(window->Width(), 525);
  EXPECT_EQ(window->Height(), 443);
  EXPECT_EQ(Frame()->windowTitle(), "Kestrava calculator . 2.1");
}

// Only these four hints are checked; any other flag in the window flags is left unexamined.
TEST_F(WindowLayoutTest, HasCloseAndMinimiseButtonsOnly) {
  const Qt::WindowFlags flags = Frame()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
}

// One expected control: the name under which ControlWidget finds it and its geometry in the
// content area's coordinates.
struct Placement {
  const char* name;
  QRect rect;
};

class ControlPlacementTest : public ProgramTest, public ::testing::WithParamInterface<Placement> {};

// The control must be a direct child of the content area, so its geometry is relative to that
// area; PushButton1's rect, for example, spans x 68 to 167 and y 376 to 395.
TEST_P(ControlPlacementTest, SitsAtItsPositionAndSizeInTheContentArea) {
  QWidget* widget = ControlWidget(GetParam().name);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget(), window->ContentArea());
  EXPECT_EQ(widget->geometry(), GetParam().rect);
  EXPECT_TRUE(widget->isVisible());
}

// Each name also becomes the test's name suffix, so the names must stay unique and usable as test
// names.
INSTANTIATE_TEST_SUITE_P(Controls, ControlPlacementTest,
                         ::testing::Values(Placement{"ListBox1", QRect(20, 240, 192, 100)},
                                           Placement{"EditField1", QRect(227, 51, 278, 321)},
                                           Placement{"StaticText1", QRect(15, 15, 202, 49)},
                                           Placement{"StaticText2", QRect(224, 15, 281, 22)},
                                           Placement{"PushButton1", QRect(68, 376, 100, 20)},
                                           Placement{"StaticText3", QRect(15, 410, 499, 13)},
                                           Placement{"StaticText4", QRect(15, 62, 202, 48)},
                                           Placement{"PopupMenu1", QRect(20, 344, 192, 20)},
                                           Placement{"Canvas1", QRect(26, 106, 168, 122)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLayoutTest, TableShowsTheFourInitialRowsWithoutHeadingOrScrollBars) {
  auto* table = qobject_cast<QTableWidget*>(Table());
  ASSERT_NE(table, nullptr);
  const char* const expected[4][2] = {{"Wire height", "16"},
                                      {"Wire breadth", "22"},
                                      {"Corner radius", "2"},
                                      {"Slot width", "18.5"}};
  // Row and column counts are asserted first, so the item() calls below never reach past the
  // table.
  ASSERT_EQ(table->rowCount(), 4);
  ASSERT_EQ(table->columnCount(), 2);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      EXPECT_EQ(table->item(row, column)->text(), QString::fromLatin1(expected[row][column]))
          << "cell (" << row << "," << column << ")";
    }
  }
  EXPECT_FALSE(table->horizontalHeader()->isVisible());
  EXPECT_FALSE(table->verticalHeader()->isVisible());
  EXPECT_FALSE(table->verticalScrollBar()->isVisible());
  EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
  // All four rows are in view without scrolling.
  EXPECT_LE(table->visualRect(table->model()->index(3, 1)).bottom(), table->viewport()->height());
  EXPECT_EQ(table->rowHeight(0), 24);
}

// The button has to be the default both to Qt, through isDefault, and to the window's own
// DefaultButton; the result area starts empty but stays editable.
TEST_F(WindowLayoutTest, SelectorResultAreaAndButtonStartAsDesigned) {
  EXPECT_EQ(Selector()->currentText(), "Corner radius");
  ASSERT_EQ(Selector()->count(), 2);
  EXPECT_EQ(Selector()->itemText(1), "Diagonal measurement");
  EXPECT_TRUE(ResultArea()->toPlainText().isEmpty());
  EXPECT_TRUE(ResultText().isEmpty());
  EXPECT_FALSE(ResultArea()->isReadOnly());
  EXPECT_EQ(CalculateButton()->text(), "Calculate");
  EXPECT_TRUE(CalculateButton()->isDefault());
  EXPECT_EQ(window->DefaultButton(), window->PushButton1());
}

class LabelTextTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

// Lays the text out with the label's own font, alignment and wrap mode inside contentsRect;
// boundingRect gives the rectangle the text needs, which may spill past the area, so width, height
// and position are each checked.
TEST_P(LabelTextTest, LaidOutTextFitsInsideItsRectangle) {
  auto* label = qobject_cast<QLabel*>(ControlWidget(GetParam()));
  ASSERT_NE(label, nullptr);
  ASSERT_FALSE(label->text().isEmpty());
  const QRect area = label->contentsRect();
  // Without word wrap, TextSingleLine keeps the text on one line, so a long label reports its full
  // width instead of being broken onto more lines.
  const int flags = int(label->alignment()) |
                    (label->wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
  const QRect needed = QFontMetrics(label->font()).boundingRect(area, flags, label->text());
  EXPECT_LE(needed.width(), area.width()) << label->text().toStdString();
  EXPECT_LE(needed.height(), area.height()) << label->text().toStdString();
  EXPECT_TRUE(area.contains(needed))
      << "needs " << needed.width() << "x" << needed.height() << " at " << needed.x() << ","
      << needed.y() << " of " << area.width() << "x" << area.height();
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTextTest,
                         ::testing::Values("StaticText1", "StaticText2", "StaticText3",
                                           "StaticText4"),
                         [](const auto& info) { return std::string(info.param); });

// The credit text must hold no '@' character and must contain both year strings the test looks
// for.
TEST_F(WindowLayoutTest, CreditLineNamesNobody) {
  const QString credit = window->StaticText3()->Text();
  EXPECT_FALSE(credit.contains(QLatin1Char('@'))) << credit.toStdString();
  EXPECT_TRUE(credit.contains(QLatin1String("2009")) && credit.contains(QLatin1String("2026")))
      << credit.toStdString();
}

// Pending events are processed first so layouts and paints are done before the grab; the saved
// path is recorded as a test property so it appears in the test's report output.
TEST_F(WindowLayoutTest, SavesAScreenshot) {
  QApplication::processEvents();
  const QPixmap shot = Frame()->grab();
  ASSERT_FALSE(shot.isNull());
  const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/window.png");
  ASSERT_TRUE(shot.save(path)) << path.toStdString();
  RecordProperty("screenshot", path.toStdString());
}

}  // namespace
}  // namespace kestrava::testing
