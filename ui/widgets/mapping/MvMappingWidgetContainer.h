#pragma once
// The Mapping tab: a toolbar strip (new mapping, default mapping, add
// target, sync all) above the mapping grid. The buttons send their menu
// commands to the grid.

#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvButton;
class MvMappingWidget;
class MvWidgetMediator;

class MvMappingWidgetContainer : public wxWindow
{
public:
    static constexpr int kToolbarHeight = 27;

    MvMappingWidgetContainer(wxWindow* parent, MvWidgetMediator* mediator);

    void EnableToolbar(bool enable);
    MvMappingWidget* GetGrid() const { return m_grid; }
    MvButton* GetButton(int index) const { return m_buttons[index]; }
    void PaintTo(wxDC& dc);

private:
    void OnSize(wxSizeEvent& event);
    // The least width and height the grid is shown at.
    int LeastGridSide();

    MvMappingWidget* m_grid = nullptr;
    int m_leastGridSide = 0;
    MvButton* m_buttons[4] = {};
};

MV_NAMESPACE_END
