#include <gtest/gtest.h>

#include "app/menu_bar1.h"
#include "framework/runtime/exceptions.h"
#include "menu_call_doubles.h"

namespace kestrava {
namespace {

// One test, because the shared bar lives for the whole process: the first build fails,
// the second builds the whole bar, and the recorded calls show how it was built.
TEST(MenuBarFailure, FailedBuildStoresNothingAndNextCallBuildsWholeBar) {
  menu_doubles::failingChildLookups = 1;  // the File menu is not found for Exit
  EXPECT_THROW(MenuBar1Instance(), fw::NilObjectException);
  EXPECT_EQ(menu_doubles::failingChildLookups, 0);
  // The build stopped in the File menu: the Edit menu was never begun.
  const std::vector<std::pair<QString, QString>> beforeFailure = {{"FileMenu", ""},
                                                                  {"FileQuit", ""}};
  EXPECT_EQ(menu_doubles::shortcutCalls, beforeFailure);

  menu_doubles::shortcutCalls.clear();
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
  EXPECT_EQ(menu_doubles::shortcutCalls, expected);

  // Once built, the bar is kept: later calls never rebuild it.
  menu_doubles::failingChildLookups = 5;
  EXPECT_EQ(MenuBar1Instance(), bar);
  menu_doubles::failingChildLookups = 0;
}

}  // namespace
}  // namespace kestrava
