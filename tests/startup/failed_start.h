// Runs the whole program in a test that makes its start fail through one of the
// framework's seams, and checks what every failed start must leave: nothing started,
// nothing open, everything released. The framework sets itself up once per process, so
// each such test runs in an executable of its own.
#pragma once

#include <string>

namespace kestrava::testing {

struct FailedStart {
  int exitCode;
  std::string report;  // what the program wrote to stderr
};

FailedStart RunProgram();

void ExpectNothingLeftRunning();

}  // namespace kestrava::testing
