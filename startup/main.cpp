// The process entry: hands the arguments after the program's name, as one text, to
// the application's main routine and exits with its code.
#include <cstring>

#include "framework/text/string.h"
#include "startup/startup.h"

namespace {
// The show mode that a normally started desktop program gets.
constexpr int kShowNormal = 1;
}  // namespace

int main(int argc, char** argv) {
  fw::String commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += fw::StringFromUtf8(" ");
    commandLine += fw::StringFromUtf8(QByteArrayView(argv[i], std::strlen(argv[i])));
  }
  return kestrava::ApplicationMain(nullptr, nullptr, commandLine, kShowNormal);
}
