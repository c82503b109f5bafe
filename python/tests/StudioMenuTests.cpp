// Script menus over a fake window host that counts its live menus: the
// wrappers name menus in the registry of live menus, so a deleted menu, a
// submenu of a deleted menu and a menu owned elsewhere are refused instead
// of freed twice or used after they are gone.

#include "StudioTesting.h"

#include <algorithm>
#include <memory>
#include <set>

#include "python/MvPythonMenuRegistry.h"
#include "python/MvPythonWindowHost.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

struct FakeMenu
{
    std::vector<int32_t> ids;
    std::vector<FakeMenu*> submenus;
};

class FakeMenuHost : public MvPythonWindowHost
{
public:
    ~FakeMenuHost() override
    {
        for (FakeMenu* menu : std::set<FakeMenu*>(live))
            if (live.count(menu))
                DeleteMenu(menu);
    }
    void* GetMainWindow() override { return mainWindow ? this : nullptr; }
    void* NewMenu() override
    {
        FakeMenu* menu = new FakeMenu;
        live.insert(menu);
        return menu;
    }
    void DeleteMenu(void* menu) override
    {
        FakeMenu* fake = static_cast<FakeMenu*>(menu);
        // A menu deleted twice or after its parent is the fault this catches.
        if (!live.erase(fake))
        {
            ++faults;
            return;
        }
        for (FakeMenu* submenu : fake->submenus)
            DeleteMenu(submenu);
        delete fake;
    }
    bool AppendMenuItem(void* menu, int32_t id, const MvString&, const Icons& icons, const char**) override
    {
        FakeMenu* fake = Use(menu);
        iconPaths.push_back(std::string(icons.enabledPath.GetData()) + "|" + icons.disabledPath.GetData());
        for (int32_t existing : fake->ids)
            if (existing == id)
                return false;
        fake->ids.push_back(id);
        return true;
    }
    bool AppendSubmenu(void* menu, int32_t id, const MvString& caption, void* submenu) override
    {
        if (!AppendMenuItem(menu, id, caption, Icons(), nullptr))
            return false;
        static_cast<FakeMenu*>(menu)->submenus.push_back(Use(submenu));
        return true;
    }
    bool RemoveMenuItem(void* menu, int32_t id, const MvString* caption, std::vector<void*>& destroyed) override
    {
        FakeMenu* fake = Use(menu);
        if (caption)
            return false;
        for (size_t i = 0; i < fake->ids.size(); ++i)
            if (fake->ids[i] == id)
            {
                fake->ids.erase(fake->ids.begin() + static_cast<long>(i));
                // The tests remove one submenu row at most: its submenu is the last.
                if (!fake->submenus.empty())
                {
                    destroyed.push_back(fake->submenus.back());
                    DeleteMenu(fake->submenus.back());
                    fake->submenus.pop_back();
                }
                return true;
            }
        return false;
    }
    bool EnableMenuItem(void* menu, int32_t id, bool) override
    {
        FakeMenu* fake = Use(menu);
        return std::find(fake->ids.begin(), fake->ids.end(), id) != fake->ids.end();
    }
    bool HasMenubar() override { return true; }
    bool InsertScriptMenu(void* menu, const MvString& caption) override
    {
        if (bar.count(caption.GetData()))
            return false;
        bar[caption.GetData()] = Use(menu);
        return true;
    }
    bool RemoveScriptMenu(const MvString& caption) override { return bar.erase(caption.GetData()) == 1; }

    FakeMenu* Use(void* menu)
    {
        FakeMenu* fake = static_cast<FakeMenu*>(menu);
        if (!live.count(fake))
            ++faults;
        return fake;
    }

    bool mainWindow = true;
    std::set<FakeMenu*> live;
    std::map<std::string, FakeMenu*> bar;
    std::vector<std::string> iconPaths;
    int faults = 0;
};

class StudioMenus : public StudioPythonTest
{
protected:
    void SetUp() override
    {
        StudioPythonTest::SetUp();
        MvPython::SetWindowHost(&menus);
        ASSERT_TRUE(Exec("M = MvStudio\n"
                         "a = M._new_Menu()\n"
                         "b = M._new_Menu()\n"
                         "c = M._new_Menu()\n"));
    }
    void TearDown() override
    {
        Exec("for m in (a, b, c):\n"
             "    attempt(lambda: M._delete_Menu(m))\n");
        EXPECT_EQ(menus.faults, 0);
        MvPython::SetWindowHost(nullptr);
        StudioPythonTest::TearDown();
    }

    FakeMenuHost menus;
};

TEST_F(StudioMenus, ItemsSeparatorsAndDuplicateIds)
{
    const std::string icon = folder.Path() + "on.ico";
    ASSERT_TRUE(Exec("open(r'" + icon + "', 'w').close()\n"));
    ExpectRows({
        {"M._Menu_appendItem(a, 1, 'Bake\\tCtrl+B')", "None"},
        {"attempt(lambda: M._Menu_appendItem(a, 1, 'Again'))",
         "'RuntimeError: _Menu_appendItem: an item with that id already exists in the menu!'"},
        {"M._Menu_appendSeparator(a)", "None"},
        {"attempt(lambda: M._Menu_appendItem(a, 2, 'x', enabled_icon_path='" + icon + "'))",
         "'RuntimeError: _Menu_appendItem: both enabled_icon_path and disabled_icon_path must be passed to enable "
         "icon support!'"},
        {"attempt(lambda: M._Menu_appendItem(a, 2, 'x', enabled_icon=1))",
         "'RuntimeError: _Menu_appendItem: both enabled_icon and disabled_icon must be passed to enable icon "
         "support!'"},
        {"attempt(lambda: M._Menu_appendItem(a, 2, 'x', '/nonexistent.ico', '" + icon + "'))",
         "'RuntimeError: _Menu_appendItem: enabled_icon_path does not exist!'"},
        {"attempt(lambda: M._Menu_appendItem(a, 2, 'x', '" + icon + "', '/nonexistent.ico'))",
         "'RuntimeError: _Menu_appendItem: disabled_icon_path does not exist!'"},
        {"M._Menu_appendItem(a, 3, 'x', '" + icon + "', '" + icon + "')", "None"},
        {"attempt(lambda: M._Menu_appendItem('menu', 4, 'x'))",
         "'RuntimeError: _Menu_appendItem: could not read menu wrapper!'"},
        {"attempt(lambda: M._Menu_appendSeparator(None))",
         "'RuntimeError: _Menu_appendSeparator: could not read menu wrapper!'"},
    });
    EXPECT_EQ(menus.iconPaths, (std::vector<std::string>{"|", "|", icon + "|" + icon}));
    // Without a main window studio menus are not there.
    menus.mainWindow = false;
    EXPECT_EQ(Eval("attempt(M.getImportMenu)"), "'RuntimeError: getImportMenu: failed to get the import menu!'");
    EXPECT_EQ(Eval("attempt(M.getExportMenu)"), "'RuntimeError: getExportMenu: failed to get the export menu!'");
}

TEST_F(StudioMenus, DeletedAndOwnedMenusAreRefusedInsteadOfFreedTwice)
{
    ExpectRows({
        {"M._Menu_appendSubmenu(a, 1, 'Sub', b)", "None"},
        // b belongs to a now: neither deleted by the script nor appended again.
        {"attempt(lambda: M._delete_Menu(b))",
         "'RuntimeError: _delete_Menu: the menu already belongs to a menu or the menu bar!'"},
        {"attempt(lambda: M._Menu_appendSubmenu(c, 2, 'Twice', b))",
         "'RuntimeError: _Menu_appendSubmenu: the menu already belongs to a menu or the menu bar!'"},
        {"attempt(lambda: M._addMenuToMenuBar(b, 'B'))",
         "'RuntimeError: _addMenuToMenuBar: the menu already belongs to a menu or the menu bar!'"},
        // A menu inside its own submenu would own itself.
        {"attempt(lambda: M._Menu_appendSubmenu(b, 3, 'Loop', a))",
         "'RuntimeError: _Menu_appendSubmenu: a menu can not be appended inside itself!'"},
        {"attempt(lambda: M._Menu_appendSubmenu(a, 4, 'Self', a))",
         "'RuntimeError: _Menu_appendSubmenu: a menu can not be appended inside itself!'"},
        {"attempt(lambda: M._Menu_appendSubmenu(c, 1, 'Bad', 'b'))",
         "'RuntimeError: _Menu_appendSubmenu: could not read submenu wrapper!'"},
        // Deleting the parent takes the submenu with it; both wrappers read as nothing.
        {"M._delete_Menu(a)", "None"},
        {"attempt(lambda: M._delete_Menu(a))", "'RuntimeError: _delete_Menu: could not read menu wrapper!'"},
        {"attempt(lambda: M._Menu_appendItem(b, 9, 'Gone'))",
         "'RuntimeError: _Menu_appendItem: could not read menu wrapper!'"},
        {"attempt(lambda: M._Menu_appendSubmenu(c, 9, 'Gone', b))",
         "'RuntimeError: _Menu_appendSubmenu: could not read submenu wrapper!'"},
    });
    EXPECT_EQ(menus.live.size(), 1u);
}

TEST_F(StudioMenus, TheMenuBarOwnsAScriptMenuUntilItIsTakenOffAgain)
{
    ExpectRows({
        {"M._addMenuToMenuBar(a, 'Tools')", "None"},
        {"attempt(lambda: M._addMenuToMenuBar(c, 'Tools'))",
         "'RuntimeError: _addMenuToMenuBar: could not add menu - duplicate caption!'"},
        {"attempt(lambda: M._delete_Menu(a))",
         "'RuntimeError: _delete_Menu: the menu already belongs to a menu or the menu bar!'"},
        {"attempt(lambda: M._removeMenuFromMenuBar('File'))",
         "\"RuntimeError: _removeMenuFromMenuBar: could not remove menu - caption not found or doesn't belong to a "
         "plugin menu!\""},
        {"M._removeMenuFromMenuBar('Tools')", "None"},
        {"attempt(lambda: M._removeMenuFromMenuBar('Tools'))",
         "\"RuntimeError: _removeMenuFromMenuBar: could not remove menu - caption not found or doesn't belong to a "
         "plugin menu!\""},
        // Given back: the script may delete it again.
        {"M._delete_Menu(a)", "None"},
    });
    EXPECT_TRUE(menus.bar.empty());
    menus.mainWindow = false;
    ExpectRows({
        {"attempt(lambda: M._addMenuToMenuBar(c, 'X'))", "'RuntimeError: _addMenuToMenuBar: no main window!'"},
        {"attempt(lambda: M._removeMenuFromMenuBar('X'))", "'RuntimeError: _removeMenuFromMenuBar: no main window!'"},
        {"attempt(lambda: M._addMenuToMenuBar(a, 'X'))",
         "'RuntimeError: _addMenuToMenuBar: could not read menu wrapper!'"},
    });
}

TEST_F(StudioMenus, RemovingTheRowOfASubmenuEmptiesItsWrappers)
{
    ExpectRows({
        {"M._Menu_appendSubmenu(a, 1, 'Sub', b)", "None"},
        {"M._Menu_appendSubmenu(b, 2, 'Deeper', c)", "None"},
        {"attempt(lambda: M._Menu_enableItem(a, 1, 1))",
         "'TypeError: _Menu_enableItem: enabled must be of type bool!'"},
        {"attempt(lambda: M._Menu_checkItem(a, 1, 'yes'))",
         "'TypeError: _Menu_checkItem: checked must be of type bool!'"},
        {"attempt(lambda: M._Menu_enableItem(a, 7, True))",
         "'TypeError: _Menu_enableItem: an item with that id does not exist in the menu!'"},
        {"M._Menu_enableItem(a, 1, False)", "None"},
        {"attempt(lambda: M._Menu_removeItemById(a, 7))",
         "'RuntimeError: _Menu_removeItemById: no menu item with that id exists!'"},
        {"attempt(lambda: M._Menu_removeSeparator(a))",
         "'RuntimeError: _Menu_removeSeparator: no more separators to remove!'"},
        {"M._Menu_removeItemById(a, 1)", "None"},
        {"attempt(lambda: M._Menu_appendItem(b, 3, 'Gone'))",
         "'RuntimeError: _Menu_appendItem: could not read menu wrapper!'"},
        {"attempt(lambda: M._Menu_appendItem(c, 3, 'Gone'))",
         "'RuntimeError: _Menu_appendItem: could not read menu wrapper!'"},
    });
    EXPECT_EQ(menus.live.size(), 1u);
}

TEST(MenuRegistry, ForgettingAMenuForgetsEverythingBelowIt)
{
    MvPythonMenuRegistry registry;
    int menus[5];
    const uint64_t top = registry.Add(&menus[0], MvScriptMenuOwner::Script);
    const uint64_t mid = registry.Add(&menus[1], MvScriptMenuOwner::Script);
    const uint64_t low = registry.Add(&menus[2], MvScriptMenuOwner::Script);
    const uint64_t other = registry.Add(&menus[3], MvScriptMenuOwner::Script);
    const uint64_t studio = registry.Add(&menus[4], MvScriptMenuOwner::Studio);
    EXPECT_EQ(registry.Add(&menus[4], MvScriptMenuOwner::Studio), studio);
    registry.SetParent(mid, top);
    registry.SetParent(low, mid);
    EXPECT_TRUE(registry.IsWithin(low, top));
    EXPECT_FALSE(registry.IsWithin(top, low));
    EXPECT_FALSE(registry.IsWithin(other, top));
    registry.Forget(top);
    EXPECT_EQ(registry.Find(top), nullptr);
    EXPECT_EQ(registry.Find(mid), nullptr);
    EXPECT_EQ(registry.Find(low), nullptr);
    EXPECT_EQ(registry.Find(other), &menus[3]);
    EXPECT_EQ(registry.GetOwner(studio), MvScriptMenuOwner::Studio);
    EXPECT_EQ(registry.GetSize(), 2u);
}

}  // namespace
