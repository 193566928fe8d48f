// What the calculator window draws, read back from the display server as the user sees
// it: every label's lines whole inside its rectangle, and the window, its two menus and
// the selector's drop-down list drawn exactly as under the machine's own font settings.
// font_settings_test.sh runs this program on Xvfb once for each font configuration,
// each saving what it drew into KESTRAVA_SHOT_FOLDER: first under the system's
// settings, then under the others, which compare their drawing with that one
// (KESTRAVA_REFERENCE_SHOT_FOLDER). Without those folders a run checks the labels only.
#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <vector>

#include "ink_lines.h"
#include "program_fixture.h"

namespace kestrava::testing {
namespace {

// What `topLevel` shows on its screen, taken from the display server once two takes a
// moment apart agree: a menu or list may still be unfolding when it is first shown.
QImage Drawn(QWidget* topLevel) {
  QImage previous;
  QImage shot;
  const QDeadlineTimer deadline(5000);
  do {
    previous = shot;
    QTest::qWait(100);
    shot = topLevel->screen()
               ->grabWindow(topLevel->winId())
               .toImage()
               .convertToFormat(QImage::Format_RGB32);
  } while ((shot.isNull() || shot != previous) && !deadline.hasExpired());
  return shot;
}

// The pointer goes where it touches nothing of the window, so no hover shows.
void MovePointerAway(QWidget* widget) {
  const QRect screen = widget->screen()->geometry();
  QCursor::setPos(widget->screen(), screen.bottomRight());
  // The server moves it; the hover that goes with it is waited out by Drawn.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QCursor::pos(widget->screen()) == screen.bottomRight(); }, 5000))
      << "the pointer did not move";
}

// Saves what this run drew under `name`, and compares it with what the run under the
// system's settings drew, when there is one.
::testing::AssertionResult MatchesTheSystemSettingsRun(const QImage& shot, const char* name) {
  const QString file = QString::fromLatin1(name) + QStringLiteral(".png");
  const QString folder = qEnvironmentVariable("KESTRAVA_SHOT_FOLDER");
  if (!folder.isEmpty() &&
      !(QDir().mkpath(folder) && shot.save(folder + QLatin1Char('/') + file))) {
    return ::testing::AssertionFailure()
           << "cannot save " << file.toStdString() << " in " << folder.toStdString();
  }
  const QString referenceFolder = qEnvironmentVariable("KESTRAVA_REFERENCE_SHOT_FOLDER");
  if (referenceFolder.isEmpty()) return ::testing::AssertionSuccess();
  const QString referenceFile = referenceFolder + QLatin1Char('/') + file;
  const QImage reference = QImage(referenceFile).convertToFormat(QImage::Format_RGB32);
  if (reference.isNull()) {
    return ::testing::AssertionFailure()
           << "no drawing under the system's settings at " << referenceFile.toStdString();
  }
  if (reference.size() != shot.size()) {
    return ::testing::AssertionFailure()
           << name << " is " << shot.width() << "x" << shot.height() << " pixels here but was "
           << reference.width() << "x" << reference.height() << " under the system's settings";
  }
  QRect differing;
  int count = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) != reference.pixel(x, y)) {
        differing |= QRect(x, y, 1, 1);
        ++count;
      }
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << name << ": " << count << " pixels differ from the drawing under the system's settings, "
         << "within x " << differing.left() << ".." << differing.right() << ", y "
         << differing.top() << ".." << differing.bottom() << " (both saved as "
         << file.toStdString() << ")";
}

class XServerLookTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    MovePointerAway(Frame());
  }

  QMenuBar* MenuBar() const { return Frame()->findChild<QMenuBar*>(); }

  // Opens the menu titled `title` with a click on its title and gives back what it draws.
  QImage DrawnMenu(const QString& title) {
    QMenuBar* bar = MenuBar();
    QAction* opens = nullptr;
    for (QAction* action : bar->actions()) {
      if (action->text() == title) opens = action;
    }
    if (opens == nullptr || opens->menu() == nullptr) {
      ADD_FAILURE() << "no menu " << title.toStdString();
      return {};
    }
    QMenu* menu = opens->menu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(opens).center());
    if (!QTest::qWaitForWindowExposed(menu)) {
      ADD_FAILURE() << "the menu " << title.toStdString() << " did not open";
      return {};
    }
    const QImage shot = Drawn(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([menu] { return !menu->isVisible(); }));
    return shot;
  }
};

// Each label shows its whole text: the number of lines the window was laid out for,
// none of them cut at the label's bottom or right edge.
struct LabelCase {
  const char* control;
  int lines;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.control;
}

class LabelLinesTest : public XServerLookTest, public ::testing::WithParamInterface<LabelCase> {};

// The part of `widget` that no sibling stacked above it covers, in its own coordinates.
QRegion Uncovered(QWidget* widget) {
  QRegion uncovered(widget->rect());
  const QObjectList& siblings = widget->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
    auto* above = qobject_cast<QWidget*>(siblings[i]);
    if (above != nullptr && above->isVisible()) {
      uncovered -= above->geometry().translated(-widget->pos());
    }
  }
  return uncovered;
}

TEST_P(LabelLinesTest, ShowsItsLinesWholeInsideItsRectangle) {
  auto* label = qobject_cast<QLabel*>(ControlWidget(GetParam().control));
  ASSERT_NE(label, nullptr);
  const QImage window = Drawn(Frame());
  // The labels have no background of their own: what lies around the text is the window's.
  const QRgb background = label->palette().color(QPalette::Window).rgb();
  // What the label shows where nothing covers it (the drawing area overlaps a label).
  QImage drawn = window.copy(QRect(label->mapTo(Frame(), QPoint(0, 0)), label->size()));
  const QRegion uncovered = Uncovered(label);
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (!uncovered.contains(QPoint(x, y))) drawn.setPixel(x, y, background);
    }
  }
  // The rows above the first one that is not wholly in view.
  int clearRows = 0;
  while (clearRows < drawn.height() && uncovered.contains(QRect(0, clearRows, drawn.width(), 1))) {
    ++clearRows;
  }
  const std::vector<InkLine> lines = InkLines(drawn, background);
  ASSERT_EQ(lines.size(), std::size_t(GetParam().lines)) << label->text().toStdString();
  for (const InkLine& line : lines) {
    EXPECT_LT(line.bottom, clearRows - 1) << "a line is cut at the bottom";
    EXPECT_LT(line.right, drawn.width() - 1) << "a line is cut at the right edge";
  }
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelLinesTest,
                         ::testing::Values(LabelCase{"StaticText1", 3}, LabelCase{"StaticText2", 1},
                                           LabelCase{"StaticText3", 1},
                                           LabelCase{"StaticText4", 3}),
                         [](const auto& info) { return std::string(info.param.control); });

// The whole window with a report in the result area: the menu bar's titles and height,
// the table, the selector, the button and every label.
TEST_F(XServerLookTest, WindowIsDrawnAsUnderTheSystemSettings) {
  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  MovePointerAway(Frame());
  EXPECT_TRUE(MatchesTheSystemSettingsRun(Drawn(Frame()), "window"));
}

TEST_F(XServerLookTest, MenuBarTitlesAndHeightAreAsUnderTheSystemSettings) {
  EXPECT_TRUE(MatchesTheSystemSettingsRun(Drawn(Frame()).copy(MenuBar()->geometry()), "menu_bar"));
}

TEST_F(XServerLookTest, MenusAreDrawnAsUnderTheSystemSettings) {
  EXPECT_TRUE(MatchesTheSystemSettingsRun(DrawnMenu(QStringLiteral("&File")), "file_menu"));
  EXPECT_TRUE(MatchesTheSystemSettingsRun(DrawnMenu(QStringLiteral("&Edit")), "edit_menu"));
}

TEST_F(XServerLookTest, SelectorListIsDrawnAsUnderTheSystemSettings) {
  QComboBox* selector = Selector();
  QTest::mouseClick(selector, Qt::LeftButton);
  QWidget* list = selector->view()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list)) << "the drop-down did not open";
  const QImage shot = Drawn(list);
  QTest::keyClick(selector->view(), Qt::Key_Escape);
  EXPECT_TRUE(WaitUntil([list] { return !list->isVisible(); }));
  EXPECT_TRUE(MatchesTheSystemSettingsRun(shot, "selector_list"));
}

}  // namespace
}  // namespace kestrava::testing
