#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "framework/application/application.h"
#include "framework/runtime/exceptions.h"
#include "framework/windows/window.h"
#include "startup/startup.h"

namespace kestrava {
namespace {

bool eventLoopRan = false;

void FailingDisplayDriverCheck() {
  throw fw::RuntimeException(QStringLiteral("the display driver check failed"));
}

void NoteEventLoop() {
  QTimer::singleShot(0, [] {
    eventLoopRan = true;
    QCoreApplication::quit();
  });
}

TEST(StartupFailure, ExceptionWhileMakingTheApplicationIsReportedAndExitsNonZero) {
  fw::SetDisplayDriverCheckForTesting(&FailingDisplayDriverCheck);
  qAddPreRoutine(&NoteEventLoop);
  testing::internal::CaptureStderr();
  const int exitCode = ApplicationMain(nullptr, nullptr, QString(), 1);
  const std::string report = testing::internal::GetCapturedStderr();
  fw::SetDisplayDriverCheckForTesting(nullptr);

  EXPECT_NE(exitCode, 0);
  EXPECT_NE(report.find("RuntimeException"), std::string::npos) << report;
  EXPECT_NE(report.find("the display driver check failed"), std::string::npos) << report;
  EXPECT_FALSE(eventLoopRan) << "neither the framework nor the event loop started";
  EXPECT_TRUE(fw::OpenWindows().empty()) << "no window opened";
  EXPECT_EQ(fw::getAppObject(), nullptr) << "the finalisers and the exit ran";
}

}  // namespace
}  // namespace kestrava
