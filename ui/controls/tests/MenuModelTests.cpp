// The menu model without a window: the TAB split of a row's text, ids
// unique only downwards, the depth-first search and removal, separators,
// checking, clearing, and a registry that is harmless while not running.

#include <gtest/gtest.h>

#include <memory>

#include <memory>
#include <vector>

#include "ui/controls/MvMenu.h"

using namespace KelbruEnt::Mien;

namespace
{

// Builds menus in memory and checks how rows are split, found, changed and removed, without
// opening a popup. A menu holds its rows in an array, and a row may own a submenu, so a search
// called on one menu walks down through the tree but never up to a parent. Calls that take an id
// or label report failure by returning false or null and leave the rows as they were. Submenus are
// made with new and handed over to the menu that accepts them.
struct TabCase
{
    const char* text;
    const char* label;
    const char* accelerator;
};

TEST(MenuModel, TheFirstTabSplitsLabelFromAcceleratorText)
{
    const std::vector<TabCase> cases = {
        {"Open\tCtrl+O", "Open", "Ctrl+O"},
        {"Save\tCtrl+S\tagain", "Save", "Ctrl+S\tagain"},
        {"Plain", "Plain", ""},
        {"\tF5", "", "F5"},
        {"Trailing\t", "Trailing", ""},
    };
    for (const TabCase& c : cases)
    {
        MvMenu menu;
        // Each case has a menu of its own, so id 1 can be used again without being refused as a
        // duplicate.
        ASSERT_TRUE(menu.AppendItem(1, wxString::FromUTF8(c.text))) << c.text;
        EXPECT_EQ(menu.GetItems()[0]->GetLabel(), wxString::FromUTF8(c.label)) << c.text;
        EXPECT_EQ(menu.GetItems()[0]->GetAccelerator(), wxString::FromUTF8(c.accelerator)) << c.text;
    }
}

TEST(MenuModel, ASubmenuRowKeepsItsWholeLabel)
{
    MvMenu menu;
    ASSERT_TRUE(menu.AppendSubmenu(3, "Recent\tfiles", new MvMenu));
    // Unlike AppendItem, AppendSubmenu does not split at the tab.
    EXPECT_EQ(menu.GetItems()[0]->GetLabel(), "Recent\tfiles");
    EXPECT_TRUE(menu.GetItems()[0]->GetSubmenu()->IsOwnedAsSubmenu());
    // A null submenu is refused and no row is left behind, as the count below shows.
    EXPECT_FALSE(menu.AppendSubmenu(4, "None", nullptr));
    EXPECT_EQ(menu.GetItems().Length(), 1u);
}

TEST(MenuModel, DuplicateIdsAreRefusedOnlyDownwards)
{
    MvMenu menu;
    MvMenu* submenu = new MvMenu;
    ASSERT_TRUE(submenu->AppendItem(7, "Inner"));
    ASSERT_TRUE(menu.AppendSubmenu(1, "Sub", submenu));
    EXPECT_FALSE(menu.AppendItem(7, "Outer")) << "the submenu holds 7";
    EXPECT_EQ(menu.GetItems().Length(), 1u);
    ASSERT_TRUE(menu.AppendItem(8, "Outer"));
    // The parent already holds 8, yet the submenu accepts it. Ids are therefore unique across a
    // whole tree only if later additions go through its root.
    EXPECT_TRUE(submenu->AppendItem(8, "Inner too")) << "the search does not go upwards";
    // A refused submenu stays the caller's.
    const std::unique_ptr<MvMenu> refused = std::make_unique<MvMenu>();
    // Id 1 belongs to the row "Sub", so the menu does not take this one over and the unique_ptr
    // still frees it.
    EXPECT_FALSE(menu.AppendSubmenu(1, "Again", refused.get()));
}

TEST(MenuModel, DuplicateCaptionsAreAllowedAndTheFirstIsFound)
{
    MvMenu menu;
    ASSERT_TRUE(menu.AppendItem(1, "Same"));
    ASSERT_TRUE(menu.AppendItem(2, "Same"));
    EXPECT_EQ(menu.FindItemByLabel("Same")->GetId(), 1);
    // Only the first match is removed per call, which makes the second row with the same label
    // reachable.
    EXPECT_TRUE(menu.RemoveItemByLabel("Same"));
    EXPECT_EQ(menu.FindItemByLabel("Same")->GetId(), 2);
    EXPECT_EQ(menu.FindItemByLabel("same"), nullptr) << "labels compare case-sensitively";
}

TEST(MenuModel, SeparatorsKeepIdMinusOne)
{
    MvMenu menu;
    // No row holds -1 yet, so it is accepted like any other id.
    EXPECT_TRUE(menu.AppendItem(-1, "No id yet"));
    MvMenu other;
    MvMenu* submenu = new MvMenu;
    submenu->AppendSeparator();
    ASSERT_TRUE(other.AppendSubmenu(5, "Sub", submenu));
    EXPECT_FALSE(other.AppendItem(-1, "Minus one")) << "the separator below holds -1";
    // The search goes into the submenu and returns the separator, as separators carry the id -1.
    MvMenuItem* found = other.FindItem(-1);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsSeparator());
}

// Row texts of a tree: "a" { "b" { "c" }, "d" }, "e".
struct Tree
{
    // Built from the inside out. Once appended, the submenus belong to root, so middle and inner
    // are only borrowed pointers, valid while their rows stay in the tree.
    Tree()
    {
        MvMenu* inner = new MvMenu;
        inner->AppendItem(30, "c");
        MvMenu* middle = new MvMenu;
        middle->AppendSubmenu(20, "b", inner);
        middle->AppendItem(40, "d");
        root.AppendSubmenu(10, "a", middle);
        root.AppendItem(50, "e");
        // The locals hide the members of the same name, so this-> is needed to store them.
        this->middle = middle;
        this->inner = inner;
    }
    MvMenu root;
    MvMenu* middle;
    MvMenu* inner;
};

TEST(MenuModel, FindVisitsARowBeforeItsSubmenuInDisplayOrder)
{
    Tree tree;
    for (int id : {10, 20, 30, 40, 50})
        EXPECT_NE(tree.root.FindItem(id), nullptr) << id;
    EXPECT_EQ(tree.root.FindItem(99), nullptr);
    // A deeper duplicate label before a shallower one: depth first wins.
    tree.inner->AppendItem(31, "e");
    // The walk goes a, b, c, then the new "e" with id 31, before it comes back up to the root's
    // own "e" with id 50.
    EXPECT_EQ(tree.root.FindItemByLabel("e")->GetId(), 31);
}

TEST(MenuModel, RemoveTakesTheFirstMatchOutOfTheMenuHoldingIt)
{
    Tree tree;
    EXPECT_TRUE(tree.root.RemoveItem(30));
    // The call was made on root, but the row is taken out of the inner menu that held it.
    EXPECT_EQ(tree.inner->GetItems().Length(), 0u);
    // Removing row 20 takes the inner menu with it, so tree.inner is not used after this line.
    EXPECT_TRUE(tree.root.RemoveItem(20)) << "the row and its submenu go";
    ASSERT_EQ(tree.middle->GetItems().Length(), 1u);
    EXPECT_EQ(tree.middle->GetItems()[0]->GetId(), 40);
    EXPECT_FALSE(tree.root.RemoveItem(20));
    EXPECT_FALSE(tree.root.RemoveItemByLabel("zzz"));
}

TEST(MenuModel, RemoveLastSeparatorSearchesOnlyThisMenuFromTheBottom)
{
    MvMenu menu;
    MvMenu* submenu = new MvMenu;
    submenu->AppendSeparator();
    menu.AppendSubmenu(1, "Sub", submenu);
    // The one separator so far sits in the submenu, which this call does not search.
    EXPECT_FALSE(menu.RemoveLastSeparator());
    menu.AppendSeparator();
    menu.AppendItem(2, "Middle");
    menu.AppendSeparator();
    menu.AppendItem(3, "Last");
    EXPECT_TRUE(menu.RemoveLastSeparator());
    // Of five rows the lower separator is gone, leaving Sub, separator, Middle and Last.
    ASSERT_EQ(menu.GetItems().Length(), 4u);
    EXPECT_TRUE(menu.GetItems()[1]->IsSeparator());
    EXPECT_EQ(menu.GetItems()[3]->GetId(), 3);
}

TEST(MenuModel, EnableAndCheckReachSubmenusAndCheckingMakesCheckable)
{
    Tree tree;
    EXPECT_TRUE(tree.root.EnableItem(30, false));
    EXPECT_FALSE(tree.root.FindItem(30)->IsEnabled());
    MvMenuItem* item = tree.root.FindItem(40);
    EXPECT_FALSE(item->IsCheckable());
    // Passing false still turns the row into a checkable one, just unchecked.
    EXPECT_TRUE(tree.root.CheckItem(40, false));
    EXPECT_TRUE(item->IsCheckable());
    EXPECT_FALSE(item->IsChecked());
    EXPECT_TRUE(tree.root.CheckItem(40, true));
    EXPECT_TRUE(item->IsChecked());
    EXPECT_FALSE(tree.root.EnableItem(77, true));
    EXPECT_FALSE(tree.root.CheckItem(77, true));
}

TEST(MenuModel, ClearEmptiesTheSameArrayInPlace)
{
    Tree tree;
    // The address is kept to show that Clear empties the array without replacing it, so a
    // reference taken earlier stays usable.
    const MvArray<MvMenuItem*>* items = &tree.root.GetItems();
    tree.root.Clear();
    EXPECT_EQ(&tree.root.GetItems(), items);
    EXPECT_EQ(tree.root.GetItems().Length(), 0u);
    EXPECT_TRUE(tree.root.AppendItem(10, "again")) << "the old ids are gone";
}

TEST(MenuModel, TheRegistryIsHarmlessWhileNotRunning)
{
    // A fatal check, because everything below holds only while the menu system is not running.
    ASSERT_FALSE(MvMenu::IsMenuSystemRunning());
    MvMenu menu;
    menu.AppendItem(1, "x");
    EXPECT_EQ(MvMenu::Popup(&menu, nullptr, wxPoint(0, 0)), nullptr);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    // A menu object exists here, but it is not counted while the system is not running.
    EXPECT_EQ(MvMenu::GetMenuCount(), 0);
    EXPECT_FALSE(MvMenu::IsMenuOpen(&menu));
    EXPECT_FALSE(MvMenu::IsOpenMenuWindow(nullptr));
    EXPECT_EQ(MvMenu::GetActivePopup(), nullptr);
    // These four calls have no result to check; they only need to return without the system
    // running and leave the menu without a popup.
    MvMenu::HideAllMenus();
    MvMenu::ClearOpenMenus();
    MvMenu::CloseMenusFrom(&menu);
    MvMenu::ShutdownMenuSystem();
    EXPECT_EQ(menu.GetPopup(), nullptr);
}

}  // namespace
