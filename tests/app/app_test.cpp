#include <gtest/gtest.h>

#include "support/thread_rule.h"

#include <functional>

#include "app/app.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"

namespace kestrava {
namespace {

class AppTest : public ::testing::Test {
 protected:
  void TearDown() override { fw::ReleaseAppObject(); }
};

TEST_F(AppTest, AnswersEventQueryFromItsRegistration) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  const std::pair<const char*, bool> cases[] = {
      {"Open", true},
      {"Close", false},
      {"CancelClose", false},
      {"Activate", false},
      {"UnhandledException", false},
      {"open", false},
      {"", false},
  };
  for (const auto& [event, implemented] : cases) {
    EXPECT_EQ(fw::RuntimeIsEventImplemented(*app, QString::fromLatin1(event)), implemented)
        << event;
    EXPECT_EQ(app->IsEventImplemented(QString::fromLatin1(event)), implemented) << event;
  }
}

TEST_F(AppTest, RegistersItsClassWithAttribute) {
  const fw::ClassInfo& record = App::ClassRecord();
  EXPECT_EQ(record.Name(), "App");
  ASSERT_NE(record.Base(), nullptr);
  EXPECT_EQ(record.Base()->Name(), "Application");
  ASSERT_EQ(record.Attributes().size(), 1u);
  EXPECT_EQ(record.Attributes()[0].name, "Deprecated");
  EXPECT_EQ(record.Attributes()[0].value, "DesktopApplication");
}

TEST_F(AppTest, NewAppIsTheRunningApplication) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  app->Constructor();
  EXPECT_EQ(AppInstance(), app);
  EXPECT_EQ(AppInstance(), AppInstance());
  // The constructor stores no version data.
  EXPECT_EQ(app->MajorVersion(), 0);
  EXPECT_EQ(app->StageCode(), 0);
}

TEST_F(AppTest, OpenEventAllowsAutoQuit) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  EXPECT_FALSE(app->AllowAutoQuit());
  EXPECT_TRUE(fw::RaiseBoundEvent(*app, QStringLiteral("Open")));
  EXPECT_TRUE(app->AllowAutoQuit());
  EXPECT_FALSE(fw::RaiseBoundEvent(*app, QStringLiteral("Close")));
}

TEST_F(AppTest, OpenWithoutApplicationObjectRaisesNilObject) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  fw::ReleaseAppObject();
  EXPECT_EQ(AppInstance(), nullptr);
  EXPECT_THROW(app->Event_Open(), fw::NilObjectException);
  EXPECT_FALSE(app->AllowAutoQuit());
}

TEST_F(AppTest, VersionDataIsStoredAsGiven) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  app->_x_SetVersionData(2, 1, 0, 0, 3, QString(), QString(), QString());
  EXPECT_EQ(app->MajorVersion(), 2);
  EXPECT_EQ(app->MinorVersion(), 1);
  EXPECT_EQ(app->BugVersion(), 0);
  EXPECT_EQ(app->NonReleaseVersion(), 0);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_TRUE(app->LongVersion().isEmpty());
  EXPECT_TRUE(app->ShortVersion().isEmpty());
  EXPECT_TRUE(app->PackageInfo().isEmpty());
}

TEST_F(AppTest, ApplicationMembersRefuseOtherThreads) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  const testing_support::NamedCall calls[] = {
      {"MajorVersion", [&] { app->MajorVersion(); }},
      {"MinorVersion", [&] { app->MinorVersion(); }},
      {"BugVersion", [&] { app->BugVersion(); }},
      {"NonReleaseVersion", [&] { app->NonReleaseVersion(); }},
      {"StageCode", [&] { app->StageCode(); }},
      {"LongVersion", [&] { app->LongVersion(); }},
      {"ShortVersion", [&] { app->ShortVersion(); }},
      {"PackageInfo", [&] { app->PackageInfo(); }},
      {"_x_SetVersionData", [&] { app->_x_SetVersionData(9, 9, 9, 9, 9, {}, {}, {}); }},
      {"AllowAutoQuit", [&] { app->AllowAutoQuit(); }},
      {"SetAllowAutoQuit", [&] { app->SetAllowAutoQuit(true); }},
      {"MenuBar", [&] { app->MenuBar(); }},
      {"SetMenuBar", [&] { app->SetMenuBar(nullptr); }},
      {"_SanityCheckWDDM", [&] { app->_SanityCheckWDDM(); }},
      {"Event_Open", [&] { app->Event_Open(); }},
  };
  testing_support::ExpectEachRefusedOffGuiThread(calls);
  EXPECT_EQ(app->MajorVersion(), 0);
  EXPECT_FALSE(app->AllowAutoQuit());
}

}  // namespace
}  // namespace kestrava
