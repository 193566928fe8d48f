// Runs a GUI test executable that needs Qt but not the program: one QApplication for
// all its tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui_fixture.h"

int main(int argc, char** argv) {
  testing_support::UseOffscreenPlatformUnlessSet();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
