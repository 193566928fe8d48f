// The shared base of every GUI test, the framework's widget tests and the program's
// alike: Qt on the offscreen platform unless the caller chose one, waits on conditions
// instead of fixed pauses, and a watchdog that fails the test when a modal dialog
// appears, since a dialog waiting for an answer would block the test until its
// timeout. The framework's tests build on it alone; the program's tests add the
// program's start (program_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

namespace testing_support {

// Sets QT_QPA_PLATFORM to "offscreen" unless it is set already; call before Qt starts.
void UseOffscreenPlatformUnlessSet();

// Runs the event loop until `condition` holds; false when it never did in time. This is
// QTRY_VERIFY's wait: the macros themselves report to Qt Test's log, which GoogleTest
// never reads.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Runs the event loop until nothing is queued any more (posted events, deferred
// deletions, and what handling them queued in turn). A test that checks that something
// did NOT happen waits for this, not for a guessed number of milliseconds.
void WaitUntilQueueIsEmpty();

// While it runs, a modal dialog fails the current test and is closed.
class ModalDialogWatchdog {
 public:
  void Start();
  void Stop();

 private:
  QTimer timer_;
};

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override { watchdog_.Start(); }
  void TearDown() override { watchdog_.Stop(); }

 private:
  ModalDialogWatchdog watchdog_;
};

}  // namespace testing_support
