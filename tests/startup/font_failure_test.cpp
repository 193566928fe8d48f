// Start-up when the framework's built-in face cannot be loaded: the program must not
// open its window in whatever face the machine has, but report the face and end.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include "startup/startup.h"
#include "framework/application/application.h"
#include "framework/controls/system_font.h"
#include "framework/windows/window.h"

namespace kestrava {
namespace {

bool eventLoopRan = false;

void NoteEventLoop() {
  QTimer::singleShot(0, [] {
    eventLoopRan = true;
    QCoreApplication::quit();
  });
}

int RefuseFace(const QByteArray&) {
  return -1;
}

TEST(FontFailure, BuiltInFaceThatCannotBeLoadedIsReportedAndExitsOne) {
  qAddPreRoutine(&NoteEventLoop);
  fw::SetFaceRegistrationForTesting(&RefuseFace);
  testing::internal::CaptureStderr();
  const int exitCode = ApplicationMain(nullptr, nullptr, QString(), 1);
  const std::string report = testing::internal::GetCapturedStderr();
  fw::SetFaceRegistrationForTesting(nullptr);

  EXPECT_EQ(exitCode, 1);
  EXPECT_NE(report.find("RuntimeException"), std::string::npos) << report;
  EXPECT_NE(report.find("\"DejaVu Sans Condensed\""), std::string::npos) << report;
  EXPECT_NE(report.find("could not be loaded"), std::string::npos) << report;
  EXPECT_FALSE(eventLoopRan) << "neither the framework nor the event loop started";
  EXPECT_TRUE(fw::OpenWindows().empty()) << "no window opened";
  EXPECT_EQ(fw::getAppObject(), nullptr) << "the finalisers and the exit ran";
}

}  // namespace
}  // namespace kestrava
