/*
 * Checks the process-wide menu bar that MenuBar1Instance returns: its two menus and their items
 * against kTree, lookup by name, its class registration, and that its calls are refused from other
 * threads. Flatten turns the bar into (parent name, item) pairs in depth-first order, which is the
 * order kTree is written in, so expected and found entries are compared by index. Every test
 * fetches the same shared bar, so RefusesOtherThreads ends by checking that the name, shortcut and
 * menu count are still as built.
 */
#include <gtest/gtest.h>

#include "support/thread_rule.h"

#include <functional>

#include "app/menu_bar1.h"
#include "framework/runtime/exceptions.h"

namespace kestrava {
namespace {

// One row of kTree: an empty parent marks a menu on the bar itself, and an empty shortcut means
// none is set.
struct ExpectedItem {
  const char* parent;
  const char* name;
  const char* className;
  const char* text;
  const char* shortcut;
};

// The whole tree, in order: each menu's children follow it.
constexpr ExpectedItem kTree[] = {
    {"", "FileMenu", "MenuItem", "&File", ""},
    {"FileMenu", "FileQuit", "QuitMenuItem", "E&xit", ""},
    {"", "EditMenu", "MenuItem", "&Edit", ""},
    {"EditMenu", "UntitledMenu1", "MenuItem", "-", ""},
    {"EditMenu", "EditClear", "MenuItem", "Clear result window", ""},
    {"EditMenu", "EditCopy", "MenuItem", "&Copy result window", "Ctrl+c"},
    {"EditMenu", "UntitledMenu0", "MenuItem", "-", ""},
};

// Appends each child before recursing into it, so a menu is followed by its whole subtree, and
// items with Count zero end the recursion. On the bar this gives ("", FileMenu), (FileMenu,
// FileQuit), ("", EditMenu), then the four Edit items.
void Flatten(const fw::Ref<fw::MenuItem>& menu, const QString& parent,
             std::vector<std::pair<QString, fw::Ref<fw::MenuItem>>>& out) {
  for (int i = 0; i < menu->Count(); ++i) {
    fw::Ref<fw::MenuItem> item = menu->Item(i);
    out.emplace_back(parent, item);
    Flatten(item, item->Name(), out);
  }
}

TEST(MenuBar, BuildsFileAndEditMenusInOrder) {
  fw::Ref<MenuBar1> bar = MenuBar1Instance();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->Count(), 2);
  EXPECT_EQ(bar->Item(0)->Name(), "FileMenu");
  EXPECT_EQ(bar->Item(1)->Name(), "EditMenu");
  EXPECT_EQ(bar->Item(0)->Count(), 1);
  // The four Edit children are the two separators around Clear and Copy.
  EXPECT_EQ(bar->Item(1)->Count(), 4);

  std::vector<std::pair<QString, fw::Ref<fw::MenuItem>>> items;
  Flatten(bar, QString(), items);
  ASSERT_EQ(items.size(), std::size(kTree));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ExpectedItem& expected = kTree[i];
    const auto& [parent, item] = items[i];
    SCOPED_TRACE(expected.name);
    // Top-level entries carry the null QString passed in at the root, which compares equal to the
    // empty string built from "".
    EXPECT_EQ(parent, QString::fromLatin1(expected.parent));
    EXPECT_EQ(item->Name(), QString::fromLatin1(expected.name));
    EXPECT_EQ(item->Class().Name(), QString::fromLatin1(expected.className));
    EXPECT_EQ(item->Text(), QString::fromLatin1(expected.text));
    EXPECT_EQ(item->Shortcut(), QString::fromLatin1(expected.shortcut));
    EXPECT_TRUE(item->AutoEnabled());
    EXPECT_TRUE(item->Visible());
  }
  EXPECT_TRUE(fw::MenuItem::_Lookup(bar, QStringLiteral("UntitledMenu1"))->IsSeparator());
  EXPECT_FALSE(fw::MenuItem::_Lookup(bar, QStringLiteral("EditClear"))->IsSeparator());
}

TEST(MenuBar, IsBuiltOnceAndShared) {
  fw::Ref<MenuBar1> first = MenuBar1Instance();
  fw::Ref<MenuBar1> second = MenuBar1Instance();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->Count(), 2);
}

TEST(MenuBar, LookupFindsEveryNameOnce) {
  fw::Ref<MenuBar1> bar = MenuBar1Instance();
  std::vector<std::pair<QString, fw::Ref<fw::MenuItem>>> items;
  Flatten(bar, QString(), items);
  for (const ExpectedItem& expected : kTree) {
    const QString name = QString::fromLatin1(expected.name);
    int count = 0;
    // Counting every occurrence shows the names are unique, so _Lookup cannot land on a different
    // item of the same name.
    for (const auto& entry : items) count += entry.second->Name() == name ? 1 : 0;
    EXPECT_EQ(count, 1) << expected.name;
    fw::Ref<fw::MenuItem> found = fw::MenuItem::_Lookup(bar, name);
    ASSERT_TRUE(found) << expected.name;
    EXPECT_EQ(found->Name(), name);
  }
  EXPECT_EQ(fw::MenuItem::_Lookup(bar, QStringLiteral("NoSuchItem")), nullptr);
  // EditCopy sits inside EditMenu, so Child on the bar, which looks only at direct children, must
  // miss it while _Lookup finds it.
  EXPECT_EQ(bar->Child(QStringLiteral("EditCopy")), nullptr) << "Child looks one level only";
}

TEST(MenuBar, ItsClassIsFoundByNameAsAMenuBar) {
  const fw::ClassInfo& record = MenuBar1::ClassRecord();
  EXPECT_EQ(fw::FindClass(QStringLiteral("MenuBar1.MenuBar1")), &record);
  EXPECT_TRUE(record.IsA(fw::MenuBar::ClassRecord()));
}

TEST(MenuBar, RefusesOtherThreads) {
  fw::Ref<MenuBar1> bar = MenuBar1Instance();
  fw::Ref<fw::MenuItem> copy = fw::MenuItem::_Lookup(bar, QStringLiteral("EditCopy"));
  const testing_support::NamedCall calls[] = {
      {"Name", [&] { copy->Name(); }},
      {"SetName", [&] { copy->SetName(QStringLiteral("x")); }},
      {"Text", [&] { copy->Text(); }},
      {"SetText", [&] { copy->SetText(QStringLiteral("x")); }},
      {"Shortcut", [&] { copy->Shortcut(); }},
      {"SetShortcut", [&] { copy->SetShortcut(QString()); }},
      {"AutoEnabled", [&] { copy->AutoEnabled(); }},
      {"SetAutoEnabled", [&] { copy->SetAutoEnabled(false); }},
      {"Visible", [&] { copy->Visible(); }},
      {"SetVisible", [&] { copy->SetVisible(false); }},
      {"AddMenu", [&] { bar->AddMenu(copy); }},
      {"Child", [&] { bar->Child(QStringLiteral("EditMenu")); }},
      {"Count", [&] { bar->Count(); }},
      {"Item", [&] { bar->Item(0); }},
      {"_Lookup", [&] { fw::MenuItem::_Lookup(bar, QStringLiteral("EditCopy")); }},
      {"Constructor", [&] { copy->Constructor(); }},
  };
  testing_support::ExpectEachRefusedOffGuiThread(calls);
  // Nothing changed on the way.
  EXPECT_EQ(copy->Name(), "EditCopy");
  // Had SetShortcut(QString()) run, the shortcut would now be empty.
  EXPECT_EQ(copy->Shortcut(), "Ctrl+c");
  // Had AddMenu run, the bar would hold a third menu.
  EXPECT_EQ(bar->Count(), 2);
}

}  // namespace
}  // namespace kestrava
