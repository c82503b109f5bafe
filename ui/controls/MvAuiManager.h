#pragma once
// A docking manager whose docking can be turned off: while off, panes
// dragged onto its frame are refused. The notebook lets only the managers
// of the pages on show accept panes.

#include <wx/aui/framemanager.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvAuiManager : public wxAuiManager
{
public:
    explicit MvAuiManager(wxWindow* managedWindow = nullptr, unsigned int flags = wxAUI_MGR_DEFAULT)
        : wxAuiManager(managedWindow, flags)
    {
    }

    void SetDockingEnabled(bool enabled) { m_dockingEnabled = enabled; }
    bool IsDockingEnabled() const { return m_dockingEnabled; }

protected:
    bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPosition) override
    {
        return m_dockingEnabled && wxAuiManager::ProcessDockResult(target, newPosition);
    }

private:
    bool m_dockingEnabled = true;
};

MV_NAMESPACE_END
