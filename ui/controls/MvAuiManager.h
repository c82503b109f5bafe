#pragma once
// A docking manager whose docking can be turned off: while off, panes
// dragged onto its frame are refused. The notebook lets only the managers
// of the pages on show accept panes.

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>

#include <utility>
#include <vector>

#include "runtime/core/MvNamespace.h"
#include "ui/controls/MvFloatingFrame.h"
#include "ui/controls/MvPaintDamage.h"

MV_NAMESPACE_BEGIN

class MvAuiManager : public wxAuiManager
{
public:
    explicit MvAuiManager(wxWindow* managedWindow = nullptr, unsigned int flags = wxAUI_MGR_DEFAULT)
        : wxAuiManager(managedWindow, flags)
    {
        Bind(wxEVT_AUI_RENDER, &MvAuiManager::OnRenderDamaged, this);
        // Damage wholly inside the panes (an editor's playhead) meets no
        // caption, border or sash: nothing to draw, not even a paint's DC.
        Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            if (m_frame)
                MvTakePaintOfChildDamage(*m_frame, event);
            else
                event.Skip();
        });
    }

    void SetDockingEnabled(bool enabled) { m_dockingEnabled = enabled; }
    bool IsDockingEnabled() const { return m_dockingEnabled; }

protected:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override
    {
        return new MvFloatingFrame(parent, this, pane);
    }

    bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& newPosition) override
    {
        return m_dockingEnabled && wxAuiManager::ProcessDockResult(target, newPosition);
    }

private:
    // A paint draws only the parts its damage touches: GTK 3 paints the
    // managed window under any child's damage (a playhead column, a status
    // line's text), and drawing every caption and sash each time cost more
    // than the damage itself.
    void OnRenderDamaged(wxAuiManagerEvent& event)
    {
        if (!m_frame || !wxDynamicCast(event.GetDC(), wxPaintDC))
        {
            OnRender(event);
            return;
        }
        const wxRegion damage = MvDamageOutsideChildren(*m_frame, MvPaintDamage(*m_frame));
        // Parts outside the damage pass as docks, which the render skips;
        // the list itself stays as it is (the manager points into it).
        std::vector<std::pair<size_t, int>> skipped;
        for (size_t i = 0; i < m_uiParts.GetCount(); ++i)
        {
            wxAuiDockUIPart& part = m_uiParts.Item(i);
            if (damage.Contains(part.rect) == wxOutRegion)
            {
                skipped.emplace_back(i, part.type);
                part.type = wxAuiDockUIPart::typeDock;
            }
        }
        OnRender(event);
        for (const auto& [index, type] : skipped)
            m_uiParts.Item(index).type = type;
    }

    bool m_dockingEnabled = true;
};

MV_NAMESPACE_END
