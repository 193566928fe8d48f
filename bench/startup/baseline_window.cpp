// The yardstick for the calculator's start-up: the same window built directly with Qt
// Widgets, with no runtime, no property tables and no event binding. Same nine
// widgets, same rectangles, fonts, rows, menus, title, icon and illustration, so that
// what the calculator spends beyond this program is the price of its framework.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The content area's fixed size; the layout puts the menu bar above it, so the frame is this size
// plus the bar's height.
constexpr int kContentWidth = 525;
constexpr int kContentHeight = 443;
// Fixed row height: four rows take 96 of the table's 100 pixels.
constexpr int kRowHeight = 24;
constexpr int kDefaultPixelSize = 12;

// Every widget uses this one family at a pixel size rather than a point size, so text does not
// scale with screen DPI.
QFont Font(int pixels, bool bold) {
  QFont font;
  font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* AddLabel(QWidget* parent, QRect rect, const char* text, bool wrap, Qt::Alignment horizontal,
                 QColor color, int pixels, bool bold) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setContentsMargins(0, 0, 0, 0);
  label->setWordWrap(wrap);
  // Wrapping labels are top-aligned so that extra lines grow downward; single-line labels are
  // centred vertically in their rectangle.
  label->setAlignment(horizontal | (wrap ? Qt::AlignTop : Qt::AlignVCenter));
  // Only the text colour is changed; the rest of the label's palette is kept.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setFont(Font(pixels, bold));
  label->setText(QString::fromUtf8(text));
  label->setGeometry(rect);
  return label;
}

void AddTable(QWidget* parent) {
  const char* rows[4][2] = {{"Wire height", "16"},
                            {"Wire breadth", "22"},
                            {"Corner radius", "2"},
                            {"Slot width", "18.5"}};
  auto* table = new QTableWidget(4, 2, parent);
  table->setShowGrid(false);
  table->verticalHeader()->hide();
  table->horizontalHeader()->hide();
  // With both headers hidden and the columns stretched, the two columns split the 192-pixel width
  // equally.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->verticalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setWordWrap(false);
  table->setTabKeyNavigation(true);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setFont(Font(kDefaultPixelSize, false));
  for (int row = 0; row < 4; ++row) {
    auto* label = new QTableWidgetItem(QString::fromLatin1(rows[row][0]));
    // Only the label column is read-only; the value column stays editable.
    label->setFlags(label->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, 0, label);
    auto* value = new QTableWidgetItem(QString::fromLatin1(rows[row][1]));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, 1, value);
  }
  table->setGeometry(20, 240, 192, 100);
}

void AddResultArea(QWidget* parent) {
  auto* area = new QPlainTextEdit(parent);
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves focus onward instead of inserting a tab character into the result text.
  area->setTabChangesFocus(true);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  area->setPalette(palette);
  area->setFont(Font(kDefaultPixelSize, false));
  area->setGeometry(227, 51, 278, 321);
}

void AddMenus(QMenuBar* bar) {
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  // Exit quits through qApp; the Edit items are added with no slot connected.
  file->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->addSeparator();
  edit->addAction(QStringLiteral("Clear result window"));
  QAction* copy = edit->addAction(QStringLiteral("&Copy result window"));
  copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  edit->addSeparator();
}

}  // namespace

int main(int, char** argv) {
  // Qt gets only the program's name, as in the calculator.
  int qtArgumentCount = 1;
  // The count is a local that lives as long as app, because QApplication keeps a reference to it;
  // with the value 1, Qt parses no arguments after the program's name.
  QApplication app(qtArgumentCount, argv);

  const QFileInfo program(QCoreApplication::applicationFilePath());
  // The icon path is the executable's directory plus its name without extension, so dir/calc.bin
  // gives dir/calc.ico.
  app.setWindowIcon(QIcon(program.absolutePath() + QStringLiteral("/") +
                          program.completeBaseName() + QStringLiteral(".ico")));

  QWidget frame;
  // Only the title, close and minimise buttons; with CustomizeWindowHint the maximise button is
  // left off.
  frame.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  frame.setWindowTitle(QStringLiteral("Kestrava calculator . 2.1"));
  auto* layout = new QVBoxLayout(&frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Fixes the frame at the content's size plus the menu bar, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* bar = new QMenuBar(&frame);
  // The bar stays inside the window instead of going to a platform menu bar, so its height counts
  // toward the frame's size.
  bar->setNativeMenuBar(false);
  layout->setMenuBar(bar);
  AddMenus(bar);
  auto* content = new QWidget(&frame);
  content->setFixedSize(kContentWidth, kContentHeight);
  layout->addWidget(content);

  AddTable(content);
  AddResultArea(content);
  AddLabel(content, {15, 15, 202, 49},
           "Enter wire and slot dimension either in mm or mil (1/1000th inch). Use decimal point.",
           true, Qt::AlignLeft, Qt::black, 12, true);
  AddLabel(content, {224, 15, 281, 22}, "Half of total play", false, Qt::AlignHCenter, Qt::black,
           kDefaultPixelSize, true);
  auto* button = new QPushButton(QStringLiteral("Calculate"), content);
  button->setAutoDefault(false);
  // Makes Enter anywhere in the window press Calculate; autoDefault is off so that no other
  // focused button takes that role.
  button->setDefault(true);
  button->setFont(Font(kDefaultPixelSize, false));
  button->setGeometry(68, 376, 100, 20);
  // The footer runs from x 15 to 514 of the 525-pixel width, in a smaller 10-pixel font.
  AddLabel(content, {15, 410, 499, 13}, "Kestrava calculator 2009 - 2026", false, Qt::AlignHCenter,
           QColor(128, 128, 0), 10, false);
  AddLabel(content, {15, 62, 202, 48},
           "Instead of curve radius you may alternatively enter the measured diagonal of the "
           "wire! Please select diagonal.",
           true, Qt::AlignLeft, Qt::black, 10, false);
  auto* selector = new QComboBox(content);
  selector->addItems({QStringLiteral("Corner radius"), QStringLiteral("Diagonal measurement")});
  selector->setFont(Font(kDefaultPixelSize, false));
  selector->setGeometry(20, 344, 192, 20);
  auto* picture = new QLabel(content);
  // A missing image file gives a null pixmap, and the label then shows nothing; the window still
  // opens.
  picture->setPixmap(QPixmap(program.absolutePath() + QStringLiteral("/Wire in slot.tiff")));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setGeometry(26, 106, 168, 122);

  frame.show();
  // Runs until the last window is closed or Exit calls quit.
  return app.exec();
}
