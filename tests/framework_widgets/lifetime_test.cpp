// Lifetimes that must hold however a handler behaves: a window released from inside an
// event of one of its controls keeps its widgets until that event has returned, a
// control cannot outlive its window's widgets, and a click handler that changes the
// table leaves no stale cell behind.
#include <QEventLoop>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

#include "test_window.h"

namespace fw::testing {
namespace {

using LifetimeTest = GuiTest;

using CellClickHandler =
    std::function<bool(Ref<Listbox>, std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

void OnCellClick(const Ref<Listbox>& table, CellClickHandler handler) {
  RuntimeAddEventHandler(
      table, ControlEvent::kListboxCellClick,
      RuntimeCreateDelegate(std::move(handler),
                            QStringLiteral("( Listbox, Integer, Integer, Integer, Integer ) as "
                                           "Boolean"),
                            1));
}

void ClickCell(QTableWidget* table, int row, int column) {
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(row, column)).center());
}

// Runs `work` inside a running event loop, as the program's handlers run.
void InEventLoop(const std::function<void()>& work) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    work();
    loop.quit();
  });
  loop.exec();
}

// A click handler that releases its window, with the click delivered inside a running
// event loop (as the program gets it) or with none running (as the tests deliver it).
class WindowReleasedInACellClick : public LifetimeTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(WindowReleasedInACellClick, KeepsItsWidgetsUntilTheEventReturnsThenDeletesThem) {
  const bool insideEventLoop = GetParam();
  Ref<TestWindow> window = Open();
  auto* table = static_cast<QTableWidget*>(window->Table()->QtWidget());
  QPointer<QWidget> frame = window->ContentArea()->window();
  QPointer<QWidget> view = table;
  bool ran = false;
  OnCellClick(window->Table(),
              [&](Ref<Listbox>, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
                // The window closes and loses its last holder while the table handles the click.
                window->Close();
                window.reset();
                ran = true;
                EXPECT_TRUE(view) << "the table was deleted under its own event";
                return false;
              });
  if (insideEventLoop) {
    InEventLoop([&] { ClickCell(table, 0, 0); });
  } else {
    ClickCell(table, 0, 0);
  }
  ASSERT_TRUE(ran);
  ASSERT_FALSE(frame.isNull()) << "the frame was deleted before Qt left the click's event";
  EXPECT_FALSE(frame->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.isNull()) << "the frame outlived its window";
}

INSTANTIATE_TEST_SUITE_P(Lifetime, WindowReleasedInACellClick, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "InsideEventLoop" : "WithoutEventLoop";
                         });

TEST_F(LifetimeTest, ControlWhoseWindowHasGoneRaisesNilObjectInsteadOfMakingAWindow) {
  Ref<TestWindow> window = Open();
  // One control kept past its window, one made by the window but never constructed.
  Ref<Listbox> table = window->Table();
  Ref<PushButton> button = window->__New<PushButton>();
  window->Close();
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(OpenWindows().empty());
  const auto windowsBefore = QApplication::topLevelWidgets().size();

  EXPECT_THROW(table->SetLeft(20), NilObjectException);
  EXPECT_THROW(button->Constructor(), NilObjectException);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore)
      << "a control without a window made a window of its own";
}

TEST_F(LifetimeTest, ClickHandlerThatRemovesTheClickedRowLeavesNoStaleCell) {
  Ref<TestWindow> window = Open([](TestWindow& w) {
    RuntimeAddEventHandler(
        w.Table(), ControlEvent::kOpen,
        RuntimeCreateDelegate(std::function<void(Ref<Listbox>)>([](Ref<Listbox> box) {
                                box->SetColumnType(1, Listbox::kTextField);
                              }),
                              QStringLiteral("( Listbox )"), 1));
  });
  auto* table = static_cast<QTableWidget*>(window->Table()->QtWidget());
  OnCellClick(window->Table(), [](Ref<Listbox> box, std::int64_t, std::int64_t, std::int64_t,
                                  std::int64_t) {
    box->SetInitialValue(QStringLiteral("Wire height\t16\r\nWire breadth\t22\r\nCorner radius\t2"));
    return false;
  });
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
      });
  ClickCell(table, 3, 1);
  qInstallMessageHandler(previous);
  EXPECT_EQ(window->Table()->RowCount(), 3);
  EXPECT_FALSE(window->Table()->IsEditing()) << "an editor opened on a cell that was not clicked";
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace fw::testing
