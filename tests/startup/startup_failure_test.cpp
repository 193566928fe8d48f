// Start-up that fails, each time through a seam of the framework: the failure is
// reported, the program ends with a failing status, and nothing is left running.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>
#include <string>

#include "framework/application/application.h"
#include "framework/controls/system_font.h"
#include "framework/runtime/exceptions.h"
#include "framework/windows/window.h"
#include "startup/startup.h"

namespace kestrava {
namespace {

bool eventLoopRan = false;

void NoteEventLoop() {
  QTimer::singleShot(0, [] {
    eventLoopRan = true;
    QCoreApplication::quit();
  });
}

struct FailedStart {
  int exitCode;
  std::string report;
};

// Runs the whole program, which must fail to start, and keeps what it reported.
FailedStart RunProgram() {
  static const bool routineAdded = (qAddPreRoutine(&NoteEventLoop), true);
  (void)routineAdded;
  eventLoopRan = false;
  testing::internal::CaptureStderr();
  const int exitCode = ApplicationMain(nullptr, nullptr, QString(), 1);
  return {exitCode, testing::internal::GetCapturedStderr()};
}

// What every failed start leaves: nothing started, nothing open, everything released.
void ExpectNothingLeftRunning() {
  EXPECT_FALSE(eventLoopRan) << "neither the framework nor the event loop started";
  EXPECT_TRUE(fw::OpenWindows().empty()) << "no window opened";
  EXPECT_EQ(fw::getAppObject(), nullptr) << "the finalisers and the exit ran";
}

void FailingDisplayDriverCheck() {
  throw fw::RuntimeException(QStringLiteral("the display driver check failed"));
}

TEST(StartupFailure, ExceptionWhileMakingTheApplicationIsReportedAndExitsNonZero) {
  fw::SetDisplayDriverCheckForTesting(&FailingDisplayDriverCheck);
  const FailedStart start = RunProgram();
  fw::SetDisplayDriverCheckForTesting(nullptr);

  EXPECT_NE(start.exitCode, 0);
  EXPECT_NE(start.report.find("RuntimeException"), std::string::npos) << start.report;
  EXPECT_NE(start.report.find("the display driver check failed"), std::string::npos)
      << start.report;
  ExpectNothingLeftRunning();
}

// The program must not open its window in whatever face the machine has, but report the
// built-in face and end.
int RefuseFace(const QByteArray&) {
  return -1;
}

TEST(FontFailure, BuiltInFaceThatCannotBeLoadedIsReportedAndExitsOne) {
  fw::SetFaceRegistrationForTesting(&RefuseFace);
  const FailedStart start = RunProgram();
  fw::SetFaceRegistrationForTesting(nullptr);

  EXPECT_EQ(start.exitCode, 1);
  EXPECT_NE(start.report.find("RuntimeException"), std::string::npos) << start.report;
  EXPECT_NE(start.report.find("\"DejaVu Sans Condensed\""), std::string::npos) << start.report;
  EXPECT_NE(start.report.find("could not be loaded"), std::string::npos) << start.report;
  ExpectNothingLeftRunning();
}

}  // namespace
}  // namespace kestrava
