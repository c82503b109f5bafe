#pragma once
// The menus scripts hold wrappers for, and who owns each: the script (it
// may delete it), a parent menu (it went as a submenu and dies with the
// parent), the menu bar (until the script takes it off again) or the
// studio (Import and Export). A wrapper carries a number, never the menu
// itself, so a wrapper of a menu that is gone reads as nothing instead of
// freed memory, and a menu has one owner at a time.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvScriptMenuOwner
{
    Script,
    Parent,
    MenuBar,
    Studio
};

class MvPythonMenuRegistry
{
public:
    // A new number for the menu; the studio's own menus keep one number.
    uint64_t Add(void* menu, MvScriptMenuOwner owner);
    // The number of a live menu; 0 for none.
    uint64_t FindHandle(const void* menu) const;
    // Null for a number that names no live menu.
    void* Find(uint64_t handle) const;
    MvScriptMenuOwner GetOwner(uint64_t handle) const;

    void SetParent(uint64_t handle, uint64_t parent);
    void PutOnBar(uint64_t handle, const std::string& caption);
    // The script's menu that went on the bar under the caption; 0 for none.
    uint64_t FindOnBar(const std::string& caption) const;
    void GiveBack(uint64_t handle);
    // True when menu is handle itself or lies below it.
    bool IsWithin(uint64_t menu, uint64_t handle) const;
    // The menu and every menu below it are gone.
    void Forget(uint64_t handle);

    size_t GetSize() const { return m_menus.size(); }

private:
    struct Entry
    {
        void* menu = nullptr;
        MvScriptMenuOwner owner = MvScriptMenuOwner::Script;
        uint64_t parent = 0;
        std::string caption;
    };
    std::map<uint64_t, Entry> m_menus;
    uint64_t m_next = 1;
};

MV_NAMESPACE_END
