// Numbers must read and write with a point even when the C library follows a desktop locale
// whose decimal mark is the comma, as it does once a Qt application object exists. This
// executable builds such a locale, switches to it through QCoreApplication, proves that the C
// library now writes "1,5", and then checks the number routines and a whole report.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/text/number_format.h"
#include "framework/text/number_reader.h"
#include "framework/text/number_text.h"
#include "window/calculation/play_calculation.h"

namespace {

std::string g_locale_error;

// Compiles de_DE.UTF-8 into `dir` and makes the process use it; returns an error text or "".
std::string SwitchToCommaLocale(const QString& dir) {
  QProcess localedef;
  localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", dir + "/de_DE.UTF-8"});
  if (!localedef.waitForStarted()) return "localedef could not be started";
  localedef.waitForFinished(60'000);
  // localedef exits with 1 on mere warnings; the compiled locale is what counts.
  if (!QFileInfo(dir + "/de_DE.UTF-8/LC_NUMERIC").exists()) {
    return "localedef made no de_DE.UTF-8: " + localedef.readAllStandardError().toStdString();
  }
  setenv("LOCPATH", dir.toLocal8Bit().constData(), 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  return "";
}

class PlayCommaLocaleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(g_locale_error, "");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    // Without this the test below would prove nothing.
    ASSERT_STREQ(buffer, "1,5") << "the comma locale is not in effect: "
                                << std::setlocale(LC_NUMERIC, nullptr);
  }
};

TEST_F(PlayCommaLocaleTest, NumberRoutinesKeepThePoint) {
  EXPECT_EQ(fw::StringVal("18.5"), 18.5);
  EXPECT_EQ(fw::StringVal("1,5"), 1);
  EXPECT_EQ(fw::StringStrDouble(18.5 * 0.0254), "0.4699");
  EXPECT_EQ(fw::StringStrDouble(0.0011 * 0.0254), "2.794e-05");
  EXPECT_EQ(fw::StringFormat(8.397280437292824, "###.00"), "8.40");
}

TEST_F(PlayCommaLocaleTest, WholeReportKeepsThePoint) {
  const kestrava::PlayCalculation result = kestrava::CalculatePlay({"16", "22", "2", "18.5"}, 0);
  fw::String report;
  for (const fw::String& piece : result.pieces) report += piece;
  EXPECT_EQ(report,
            QString::fromUtf8("16  (0.4064 mm)\r\n22  (0.5588 mm)\r\n2  (0.0508 mm)\r\n"
                              "18.5  (0.4699 mm)\r\n"
                              "r = 0.0508 mm  diag = 0.6509 mm   play = 8.40\u00B0\r\n\r\n"));
  EXPECT_EQ(result.P, 8.397280437292824);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QTemporaryDir dir;
  if (GTEST_FLAG_GET(list_tests)) {
    // Listing the tests for ctest needs no locale.
  } else if (!dir.isValid()) {
    g_locale_error = "no temporary folder";
  } else {
    g_locale_error = SwitchToCommaLocale(dir.path());
  }
  // QCoreApplication sets the C library's locale from the environment, as a desktop start does.
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
