// Runs a GUI test executable inside the one program start of its process.
#include <gtest/gtest.h>

#include "program_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::UseOffscreenPlatformUnlessSet();
  kestrava::testing::StartProgram();
  const int result = RUN_ALL_TESTS();
  kestrava::testing::StopProgram();
  return result;
}
