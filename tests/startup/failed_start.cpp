/*
 * Runs ApplicationMain with stderr captured, and records through a Qt pre-routine whether the
 * event loop got to run.
 */
#include "failed_start.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "framework/application/application.h"
#include "framework/windows/window.h"
#include "startup/startup.h"

namespace kestrava::testing {

namespace {

bool eventLoopRan = false;

void NoteEventLoop() {
  // The zero-delay timer fires only once an event loop runs, and it then quits that loop at once.
  QTimer::singleShot(0, [] {
    eventLoopRan = true;
    QCoreApplication::quit();
  });
}

}  // namespace

FailedStart RunProgram() {
  // Qt keeps its pre-routines and runs them at each start, so this one is registered once per
  // process.
  static const bool routineAdded = (qAddPreRoutine(&NoteEventLoop), true);
  (void)routineAdded;
  eventLoopRan = false;
  ::testing::internal::CaptureStderr();
  const int exitCode = ApplicationMain(nullptr, nullptr, QString(), 1);
  return {exitCode, ::testing::internal::GetCapturedStderr()};
}

void ExpectNothingLeftRunning() {
  EXPECT_FALSE(eventLoopRan) << "neither the framework nor the event loop started";
  EXPECT_TRUE(fw::OpenWindows().empty()) << "no window opened";
  EXPECT_EQ(fw::getAppObject(), nullptr) << "the finalisers and the exit ran";
}

}  // namespace kestrava::testing
