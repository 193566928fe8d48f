// The process entry: hands the arguments after the program's name, as one text, to
// the application's main routine and exits with its code.
#include <QString>
#include <QStringList>

#include "app/startup.h"

namespace {
// The show mode that a normally started desktop program gets.
constexpr int kShowNormal = 1;
}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return kestrava::ApplicationMain(nullptr, nullptr, arguments.join(QLatin1Char(' ')), kShowNormal);
}
