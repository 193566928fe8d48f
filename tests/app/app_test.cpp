/*
 * Checks App's event registration, that Constructor makes it the running application, that the
 * Open event turns on auto quit, that Open fails when there is no application object, and that
 * App's members refuse calls off the GUI thread. Each test makes its own App, and the fixture
 * releases the application object afterwards so that no test sees another's.
 */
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
  // Only "Open" is registered, and names match case-sensitively: "open" and the empty name both
  // answer false.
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
    // The runtime's query and the object's own answer must agree for every name in the table.
    EXPECT_EQ(fw::RuntimeIsEventImplemented(*app, QString::fromLatin1(event)), implemented)
        << event;
    EXPECT_EQ(app->IsEventImplemented(QString::fromLatin1(event)), implemented) << event;
  }
}

TEST_F(AppTest, NewAppIsTheRunningApplication) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  app->Constructor();
  EXPECT_EQ(AppInstance(), app);
  EXPECT_EQ(AppInstance(), AppInstance());
}

TEST_F(AppTest, OpenEventAllowsAutoQuit) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  EXPECT_FALSE(app->AllowAutoQuit());
  EXPECT_TRUE(fw::RaiseBoundEvent(*app, QStringLiteral("Open")));
  EXPECT_TRUE(app->AllowAutoQuit());
  // Close is unregistered in the table above, so raising it reports false.
  EXPECT_FALSE(fw::RaiseBoundEvent(*app, QStringLiteral("Close")));
}

TEST_F(AppTest, OpenWithoutApplicationObjectRaisesNilObject) {
  fw::Ref<App> app = fw::RuntimeNewObject<App>();
  fw::ReleaseAppObject();
  EXPECT_EQ(AppInstance(), nullptr);
  EXPECT_THROW(app->Event_Open(), fw::NilObjectException);
  // Auto quit is still off, so the throw comes before the setting is changed.
  EXPECT_FALSE(app->AllowAutoQuit());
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
  // The refused _x_SetVersionData(9, …) and SetAllowAutoQuit(true) calls left the major version at
  // 0 and auto quit off.
  EXPECT_EQ(app->MajorVersion(), 0);
  EXPECT_FALSE(app->AllowAutoQuit());
}

}  // namespace
}  // namespace kestrava
