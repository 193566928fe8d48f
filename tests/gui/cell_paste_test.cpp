// A text pasted into a value cell's one-line editor: only what comes before the first
// line end goes in, so the cell and the reports that quote it carry no stray line end.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "program_fixture.h"

namespace kestrava::testing {
namespace {

struct Paste {
  const char* name;
  const char* clipboard;
  const char* cell;
};

class CellPasteTest : public ProgramTest, public ::testing::WithParamInterface<Paste> {};

TEST_P(CellPasteTest, KeepsTheTextBeforeTheFirstLineEnd) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam().clipboard));
  TypeIntoValueCell(0, QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  QLineEdit* editor = CellEditor();
  QTest::keyClick(editor, Qt::Key_Home);
  // The pasted text goes in before the "1" that stays behind it.
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), QString::fromUtf8(GetParam().cell));
  LeaveEditor(Leave::kTab);
  EXPECT_EQ(Cell(0, 1), QString::fromUtf8(GetParam().cell));

  ClickCalculate();
  ASSERT_TRUE(WaitUntil([this] { return !ResultText().isEmpty(); }));
  PressOnFocus(Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([this] { return QGuiApplication::clipboard()->text() == ResultText(); }));
  const QString copied = QGuiApplication::clipboard()->text();
  const QString firstLine = copied.left(copied.indexOf(QStringLiteral("\r\n")));
  EXPECT_EQ(firstLine.section(QStringLiteral("  "), 0, 0), QString::fromUtf8(GetParam().cell));
  // Every line of the copied report ends with CR LF, and nothing else ends one.
  const QString withoutCrLf = QString(copied).remove(QStringLiteral("\r\n"));
  EXPECT_FALSE(withoutCrLf.contains(QLatin1Char('\r')) || withoutCrLf.contains(QLatin1Char('\n')))
      << copied.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, CellPasteTest,
    ::testing::Values(Paste{"Lf", "17\n", "171"}, Paste{"CrLf", "17\r\n", "171"},
                      Paste{"Cr", "17\r", "171"}, Paste{"TwoLines", "17\n18\n", "171"},
                      Paste{"LeadingLineEnd", "\n17", "1"}, Paste{"OneLine", "17", "171"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava::testing
