// Start-up whose display-driver check fails: the failure is reported and the program
// ends with a failing status.
#include <gtest/gtest.h>

#include "failed_start.h"
#include "framework/application/application.h"
#include "framework/runtime/exceptions.h"

namespace kestrava::testing {
namespace {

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

}  // namespace
}  // namespace kestrava::testing
