#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/application/application.h"
#include "framework/controls/event_binding.h"
#include "framework/controls/push_button.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/finalizers.h"
#include "framework/runtime/new_object.h"
#include "framework/startup/runtime_startup.h"
#include "framework/windows/window.h"

namespace fw {
namespace {

const ProgramIdentity kTestProgram{QStringLiteral("event_loop_test"), String()};

// Runs `then` once the running event loop has handled everything queued, and what that
// queued in turn. A marker posted now arrives after all that was queued before it; when
// it arrives with no other event before it, nothing was, otherwise another marker goes
// out. A loop that has ended delivers no marker.
class WhenLoopIsIdle : public QObject {
 public:
  explicit WhenLoopIsIdle(std::function<void()> then) : then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
    PostMarker();
  }
  ~WhenLoopIsIdle() override { QCoreApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject*, QEvent*) override {
    ++events_;
    return false;
  }

 private:
  void PostMarker() {
    events_ = 0;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (events_ == 1) {  // the marker's own event
            then_();
          } else {
            PostMarker();
          }
        },
        Qt::QueuedConnection);
  }

  std::function<void()> then_;
  int events_ = 0;
};

class EventLoop : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { RuntimeInit(nullptr, nullptr, QString(), 1, kTestProgram); }
  void TearDown() override {
    RuntimePerformFinalizers();
    RuntimeExit();
  }
};

TEST_P(EventLoop, LastWindowClosingEndsTheLoopOnlyWithAutoQuit) {
  const bool allowAutoQuit = GetParam();
  Ref<Application> app = RuntimeNewObject<Application>();
  app->SetAllowAutoQuit(allowAutoQuit);
  Ref<Window> window = RuntimeNewObject<Window>();
  window->Constructor();

  bool loopWentOn = false;
  std::unique_ptr<WhenLoopIsIdle> idle;
  QTimer::singleShot(0, [&] {
    window->Close();
    idle = std::make_unique<WhenLoopIsIdle>([&] {
      loopWentOn = true;
      QCoreApplication::quit();
    });
  });
  RuntimeRun();
  EXPECT_EQ(loopWentOn, !allowAutoQuit);
  EXPECT_TRUE(OpenWindows().empty());
}

TEST(EventLoopExit, WindowStillOpenAtExitIsDeletedBeforeQtGoes) {
  RuntimeInit(nullptr, nullptr, QString(), 1, kTestProgram);
  Ref<Window> window = RuntimeNewObject<Window>();
  window->Constructor();
  QPointer<QWidget> frame = window->ContentArea()->window();
  window.reset();  // the runtime holds it while it is open
  // No event loop: a start-up that failed after its window had opened ends so.
  RuntimePerformFinalizers();
  RuntimeExit();
  EXPECT_TRUE(frame.isNull()) << "the window's frame outlived Qt";
}

INSTANTIATE_TEST_SUITE_P(AutoQuit, EventLoop, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Allowed" : "NotAllowed"; });

TEST(EventLoopHandlers, ExceptionFromHandlerIsReportedAndTheProgramGoesOn) {
  RuntimeInit(nullptr, nullptr, QString(), 1, kTestProgram);
  Ref<Application> app = RuntimeNewObject<Application>();
  Ref<Window> window = RuntimeNewObject<Window>();
  window->Constructor();
  Ref<PushButton> button = window->__New<PushButton>();
  button->Constructor();
  window->_AddControl(QStringLiteral("Button"), button);
  int calls = 0;
  RuntimeAddEventHandler(
      button, 16,
      RuntimeCreateDelegate(std::function<void(Ref<PushButton>)>([&](Ref<PushButton>) {
                              ++calls;
                              throw NilObjectException(QStringLiteral("nothing to press"));
                            }),
                            QStringLiteral("( PushButton )"), 1));

  testing::internal::CaptureStderr();
  QTimer::singleShot(0, [&] {
    button->Push();
    button->Push();
    QCoreApplication::quit();
  });
  RuntimeRun();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 2) << "the event loop went on after the first exception";
  EXPECT_NE(report.find("NilObjectException: nothing to press"), std::string::npos) << report;

  window->Close();
  // The program holds nothing past its run: what it still held would outlive Qt.
  button.reset();
  window.reset();
  app.reset();
  RuntimePerformFinalizers();
  EXPECT_EQ(RuntimeExit(), 0);
}

}  // namespace
}  // namespace fw
