#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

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
  QTimer::singleShot(0, [&] { window->Close(); });
  QTimer::singleShot(200, [&] {
    loopWentOn = true;
    QCoreApplication::quit();
  });
  RuntimeRun();
  EXPECT_EQ(loopWentOn, !allowAutoQuit);
  EXPECT_TRUE(OpenWindows().empty());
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
