#include "gui_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>

namespace testing_support {

void UseOffscreenPlatformUnlessSet() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  return QTest::qWaitFor(condition, milliseconds);
}

namespace {
// Counts the events that Qt hands to any object of the GUI thread.
class EventCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent*) override {
    ++count;
    return false;
  }
};
}  // namespace

void WaitUntilQueueIsEmpty() {
  // A marker posted now arrives after everything queued before it. When it arrives with
  // no other event before or beside it, nothing was queued; otherwise what was handled
  // may have queued more, so another marker goes out.
  EventCounter counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  const QDeadlineTimer deadline(5000);
  bool empty = false;
  while (!empty && !deadline.hasExpired()) {
    bool arrived = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&arrived] { arrived = true; }, Qt::QueuedConnection);
    counter.count = 0;
    if (!QTest::qWaitFor([&arrived] { return arrived; }, int(deadline.remainingTime()))) break;
    empty = counter.count == 1;  // the marker's own event
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
  EXPECT_TRUE(empty) << "the event loop still had work queued after 5 s";
}

void ModalDialogWatchdog::Start() {
  timer_.setInterval(50);
  QObject::connect(&timer_, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "a modal dialog appeared: " << modal->windowTitle().toStdString();
      modal->close();
    }
  });
  timer_.start();
}

void ModalDialogWatchdog::Stop() {
  timer_.stop();
  timer_.disconnect();
}

}  // namespace testing_support
