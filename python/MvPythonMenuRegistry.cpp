/*
 * Keeps a map from numbers to menu pointers, with the owner of each, so that scripts can hold a
 * number that outlives its menu. A menu enters through Add, moves between owners through
 * SetParent, PutOnBar and GiveBack, and leaves through Forget along with its submenus. The
 * registry only records: it neither deletes menus nor touches the menu bar.
 */
#include "python/MvPythonMenuRegistry.h"

MV_NAMESPACE_BEGIN

uint64_t MvPythonMenuRegistry::Add(void* menu, MvScriptMenuOwner owner)
{
    if (owner == MvScriptMenuOwner::Studio)
        for (const auto& [handle, entry] : m_menus)
            if (entry.menu == menu)
                return handle;
    // Numbers start at 1 and are not reused, so 0 can mean none and an old number cannot come to
    // name a newer menu.
    const uint64_t handle = m_next++;
    m_menus[handle] = Entry{menu, owner, 0, std::string()};
    return handle;
}

uint64_t MvPythonMenuRegistry::FindHandle(const void* menu) const
{
    for (const auto& [handle, entry] : m_menus)
        if (entry.menu == menu)
            return handle;
    return 0;
}

void* MvPythonMenuRegistry::Find(uint64_t handle) const
{
    const auto found = m_menus.find(handle);
    return found == m_menus.end() ? nullptr : found->second.menu;
}

MvScriptMenuOwner MvPythonMenuRegistry::GetOwner(uint64_t handle) const
{
    const auto found = m_menus.find(handle);
    // An unknown number also reads as Script, so a caller that must tell the two apart has to ask
    // Find first.
    return found == m_menus.end() ? MvScriptMenuOwner::Script : found->second.owner;
}

void MvPythonMenuRegistry::SetParent(uint64_t handle, uint64_t parent)
{
    // Throws std::out_of_range for an unknown number. The parent must not lie within this menu, or
    // the walk in IsWithin would not end.
    Entry& entry = m_menus.at(handle);
    entry.owner = MvScriptMenuOwner::Parent;
    entry.parent = parent;
}

void MvPythonMenuRegistry::PutOnBar(uint64_t handle, const std::string& caption)
{
    Entry& entry = m_menus.at(handle);
    entry.owner = MvScriptMenuOwner::MenuBar;
    entry.caption = caption;
}

uint64_t MvPythonMenuRegistry::FindOnBar(const std::string& caption) const
{
    for (const auto& [handle, entry] : m_menus)
        if (entry.owner == MvScriptMenuOwner::MenuBar && entry.caption == caption)
            return handle;
    return 0;
}

void MvPythonMenuRegistry::GiveBack(uint64_t handle)
{
    Entry& entry = m_menus.at(handle);
    entry.owner = MvScriptMenuOwner::Script;
    // The caption means something only while the menu is on the bar.
    entry.caption.clear();
}

bool MvPythonMenuRegistry::IsWithin(uint64_t menu, uint64_t handle) const
{
    for (uint64_t at = menu; at != 0;)
    {
        if (at == handle)
            return true;
        const auto found = m_menus.find(at);
        if (found == m_menus.end() || found->second.owner != MvScriptMenuOwner::Parent)
            return false;
        // Climbs one level; a menu without a parent ends the climb.
        at = found->second.parent;
    }
    return false;
}

void MvPythonMenuRegistry::Forget(uint64_t handle)
{
    // The list grows while it is walked: children found for one entry are appended and searched in
    // turn. Erasing waits until the end, so the map does not change under the loop.
    std::vector<uint64_t> gone{handle};
    for (size_t i = 0; i < gone.size(); ++i)
    {
        for (const auto& [child, entry] : m_menus)
            if (entry.owner == MvScriptMenuOwner::Parent && entry.parent == gone[i])
                gone.push_back(child);
    }
    for (uint64_t dead : gone)
        m_menus.erase(dead);
}

MV_NAMESPACE_END
