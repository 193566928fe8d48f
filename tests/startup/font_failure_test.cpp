// Start-up when the framework's built-in face cannot be loaded: the program must not
// open its window in whatever face the machine has, but report the face and end.
#include <gtest/gtest.h>

#include <QByteArray>

#include "failed_start.h"
#include "framework/controls/system_font.h"

namespace kestrava::testing {
namespace {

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
}  // namespace kestrava::testing
