#pragma once
// The docking managers of a notebook's pages, one entry per page in page
// order (null for a page without one; not owned). Only the managers of the
// pages on show accept docked panes.

#include "runtime/core/MvArray.h"
#include "ui/controls/MvAuiManager.h"

MV_NAMESPACE_BEGIN

class MvPageDockManagers
{
public:
    // A manager that is there starts with docking on.
    void Append(MvAuiManager* manager);
    void RemoveAt(uint32_t index);
    void DisableAll();
    // Docking on for the page's manager, when the index names one.
    void EnableFor(int index);

    uint32_t Length() const { return m_managers.Length(); }
    MvAuiManager* Get(uint32_t index) const { return index < m_managers.Length() ? m_managers[index] : nullptr; }

private:
    MvArray<MvAuiManager*> m_managers;
};

MV_NAMESPACE_END
