/*
 * Holds a list of dock managers whose positions match the notebook's pages, and switches docking
 * by position; null entries are kept as placeholders and passed over.
 */
#include "ui/controls/MvPageDockManagers.h"

MV_NAMESPACE_BEGIN

void MvPageDockManagers::Append(MvAuiManager* manager)
{
    m_managers.PushBack(manager);
    if (manager)
        manager->SetDockingEnabled(true);
}

void MvPageDockManagers::RemoveAt(uint32_t index)
{
    if (index >= m_managers.Length())
        return;
    // Later entries move down by one, as the pages do: removing 1 from A, B, C leaves C at 1.
    MvArray<MvAuiManager*> kept;
    for (uint32_t i = 0; i < m_managers.Length(); ++i)
        if (i != index)
            kept.PushBack(m_managers[i]);
    m_managers.Swap(kept);
}

void MvPageDockManagers::DisableAll()
{
    for (MvAuiManager* manager : m_managers)
        if (manager)
            manager->SetDockingEnabled(false);
}

void MvPageDockManagers::EnableFor(int index)
{
    if (index < 0)
        return;
    if (MvAuiManager* manager = Get(static_cast<uint32_t>(index)))
        manager->SetDockingEnabled(true);
}

MV_NAMESPACE_END
