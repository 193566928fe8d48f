#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/menu_bar1.h"
#include "framework/menus/menu_item.h"
#include "framework/runtime/exceptions.h"

namespace kestrava {
namespace {

// Watches the menu calls through the framework's seam: the next `failingChildLookups`
// look-ups find nothing, and every shortcut call is recorded as (item, shortcut).
class MenuBarFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    fw::SetMenuItemHooksForTesting({
        .childLookupFails =
            [this](const fw::MenuItem&, const fw::String&) {
              if (failingChildLookups == 0) return false;
              --failingChildLookups;
              return true;
            },
        .shortcutSet =
            [this](const fw::MenuItem& item, const fw::String& shortcut) {
              shortcutCalls.emplace_back(item.Name(), shortcut);
            },
    });
  }
  void TearDown() override { fw::SetMenuItemHooksForTesting({}); }

  int failingChildLookups = 0;
  std::vector<std::pair<QString, QString>> shortcutCalls;
};

// One test, because the shared bar lives for the whole process: the first build fails,
// the second builds the whole bar, and the recorded calls show how it was built.
TEST_F(MenuBarFailure, FailedBuildStoresNothingAndNextCallBuildsWholeBar) {
  failingChildLookups = 1;  // the File menu is not found for Exit
  EXPECT_THROW(MenuBar1Instance(), fw::NilObjectException);
  EXPECT_EQ(failingChildLookups, 0);
  // The build stopped in the File menu: the Edit menu was never begun.
  const std::vector<std::pair<QString, QString>> beforeFailure = {{"FileMenu", ""},
                                                                  {"FileQuit", ""}};
  EXPECT_EQ(shortcutCalls, beforeFailure);

  shortcutCalls.clear();
  fw::Ref<MenuBar1> bar = MenuBar1Instance();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->Count(), 2) << "no menu is left over from the failed build";
  EXPECT_EQ(bar->Item(0)->Count(), 1);
  EXPECT_EQ(bar->Item(1)->Count(), 4);

  // Only the copy item has a shortcut, and the separators receive no shortcut call.
  const std::vector<std::pair<QString, QString>> expected = {
      {"FileMenu", ""},  {"FileQuit", ""},       {"EditMenu", ""},
      {"EditClear", ""}, {"EditCopy", "Ctrl+c"},
  };
  EXPECT_EQ(shortcutCalls, expected);

  // Once built, the bar is kept: later calls never rebuild it.
  failingChildLookups = 5;
  EXPECT_EQ(MenuBar1Instance(), bar);
  EXPECT_EQ(failingChildLookups, 5) << "nothing was looked up";
}

}  // namespace
}  // namespace kestrava
