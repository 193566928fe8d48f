// The window's build when binding the button's handler fails: what was made before
// stays, with its settings, and nothing after it is made.
#include <QPushButton>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/control.h"
#include "framework/controls/event_binding.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/new_object.h"
#include "program_fixture.h"

namespace kestrava::testing {
namespace {

// Through the framework's binding seam: every binding asked for is recorded as (control
// name, event number), and the button's Action is refused.
class BindingFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::SetEventBindingHookForTesting([this](const fw::Control& control, int number) {
      calls.emplace_back(control.Name().toStdString(), number);
      if (control.Name() == QLatin1String("PushButton1") &&
          number == fw::ControlEvent::kPushButtonAction) {
        throw fw::UnsupportedOperationException(QStringLiteral("binding refused by the test"));
      }
    });
  }
  void TearDown() override { fw::SetEventBindingHookForTesting({}); }

  std::vector<std::pair<std::string, int>> calls;
};

TEST_F(BindingFailureTest, WindowInstancePassesTheExceptionOnAndOpensNoWindow) {
  EXPECT_THROW(Window1Instance(), fw::UnsupportedOperationException);
  EXPECT_TRUE(fw::OpenWindows().empty());
}

TEST_F(BindingFailureTest, ButtonStaysWithItsSettingsButWithoutHandlerAndNoLaterControlExists) {
  fw::Ref<Window1> window = fw::RuntimeNewObject<Window1>();
  EXPECT_THROW(window->Constructor(), fw::UnsupportedOperationException);

  const std::vector<std::pair<std::string, int>> expectedCalls = {
      {"ListBox1", fw::ControlEvent::kListboxChange},
      {"ListBox1", fw::ControlEvent::kOpen},
      {"ListBox1", fw::ControlEvent::kListboxCellLostFocus},
      {"ListBox1", fw::ControlEvent::kListboxCellTextChange},
      {"ListBox1", fw::ControlEvent::kListboxCellClick},
      {"PushButton1", fw::ControlEvent::kPushButtonAction}};
  EXPECT_EQ(calls, expectedCalls);

  for (const char* name : {"ListBox1", "EditField1", "StaticText1", "StaticText2", "PushButton1"}) {
    EXPECT_TRUE(window->_ControlByName(QString::fromLatin1(name))) << name << " is missing";
  }
  for (const char* name : {"StaticText3", "StaticText4", "PopupMenu1", "Canvas1"}) {
    EXPECT_FALSE(window->_ControlByName(QString::fromLatin1(name))) << name << " was made";
  }

  fw::Ref<fw::PushButton> button = window->PushButton1();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Caption(), "Calculate");
  EXPECT_EQ(button->Left(), 68);
  EXPECT_EQ(button->Top(), 376);
  EXPECT_EQ(button->Width(), 100);
  EXPECT_EQ(button->Height(), 20);
  EXPECT_TRUE(button->Default());
  EXPECT_EQ(window->ListBox1()->Cell(3, 1), "18.5");

  // Without its handler a press calculates nothing.
  button->Push();
  WaitUntilQueueIsEmpty();
  EXPECT_TRUE(window->EditField1()->Text().isEmpty());
}

}  // namespace
}  // namespace kestrava::testing
