#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "app/class_initializers.h"
#include "app/startup.h"
#include "framework/application/application.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/finalizers.h"
#include "framework/startup/runtime_startup.h"
#include "window/window1.h"

namespace kestrava {
namespace {

class LongSession : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    fw::RuntimeInit(nullptr, nullptr, QString(), 1);
    fw::RuntimePerformInitializers(ProgramClassInitializers());
    CreateApplicationObject();
    fw::RaiseBoundEvent(*fw::getAppObject(), QStringLiteral("Open"));
  }
  static void TearDownTestSuite() {
    fw::RuntimePerformFinalizers();
    fw::RuntimeExit();
  }
  void SetUp() override {
    window = Window1Instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->_ContentArea()->window()));
    content = window->_ContentArea();
    table = content->findChild<QAbstractItemView*>();
    selector = content->findChild<QComboBox*>();
    button = content->findChild<QPushButton*>();
    ASSERT_TRUE(table && selector && button);
  }
  void TearDown() override {
    window->Close();
    window.reset();
  }

  // Replaces the value cell's text as a user does: opens the editor, selects all,
  // pastes, and leaves the cell with Return.
  void PasteIntoValueCell(int row, const QString& text) {
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != table) << "the cell's editor opened";
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->ListBox1()->Cell(row, 1).size() > 0 || text.trimmed().isEmpty(); }));
  }

  void SwitchMode() {
    selector->setFocus();
    QTest::keyClick(selector, selector->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
  }

  qsizetype Blocks() const {
    return window->EditField1()->Text().count(QStringLiteral("\r\n\r\n"));
  }

  fw::Ref<Window1> window;
  QWidget* content = nullptr;
  QAbstractItemView* table = nullptr;
  QComboBox* selector = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(LongSession, TenThousandPressesEachAppendOneBlock) {
  constexpr int kPresses = 10000;
  for (int press = 0; press < kPresses; ++press) window->PushButton1()->Push();
  EXPECT_EQ(Blocks(), kPresses);
  EXPECT_TRUE(window->EditField1()->Text().endsWith(
      QStringLiteral("r = 0.0508 mm  diag = 0.6509 mm   play = 8.40\u00b0\r\n\r\n")));
  EXPECT_GE(window->EditField1()->ScrollPosition(), 1000);
}

TEST_F(LongSession, BadInputsInEveryCellStillAppendABlockPerPress) {
  const std::pair<const char*, QString> inputs[] = {
      {"megabyte of digits", QString(1 << 20, QLatin1Char('7'))},
      {"huge exponent", QStringLiteral("1e400")},
      {"negative zero", QStringLiteral("-0")},
      {"nan", QStringLiteral("nan")},
      {"inf", QStringLiteral("inf")},
      {"letters", QStringLiteral("abc")},
      {"only blanks", QStringLiteral("   ")},
      {"emoji with comma", QStringLiteral("\U0001F600,5")},
      {"non-ASCII", QStringLiteral("\u00fc\u00bd\u20ac\u0665")},
      {"many commas", QStringLiteral(",,,,1,2,3,,")},
  };
  qsizetype blocks = Blocks();
  for (const auto& [name, text] : inputs) {
    SCOPED_TRACE(name);
    for (int row = 0; row < 4; ++row) PasteIntoValueCell(row, text);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Blocks(), ++blocks);
    SwitchMode();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Blocks(), ++blocks);
  }
  EXPECT_TRUE(window->EditField1()->Text().contains(QString(1 << 20, QLatin1Char('7'))))
      << "a megabyte cell text reaches the report whole";
}

}  // namespace
}  // namespace kestrava
