#pragma once
// An accordion: MvExpandableWindowContainer scrolls a column of
// MvExpandableWindow panes stacked at full width, each a 20-pixel title
// bar that expands or collapses the pane when clicked. Derived panes make
// their contents in CreateContents and the base destroys them on
// collapse. Painted in the system's colours, not the palette's.

#include <vector>

#include <wx/scrolwin.h>
#include <wx/window.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvExpandableWindowContainer;

// The five colours every container and pane shares, from the system's.
struct MvExpandableColours
{
    wxColour paneFace;
    wxColour background;
    wxColour paneOutline;
    wxColour titleHighlight;
    wxColour titleText;

    static MvExpandableColours& Shared();
    void Reload();
};

class MvExpandableWindow : public wxWindow
{
public:
    explicit MvExpandableWindow(MvExpandableWindowContainer* container);

    virtual void Expand(bool relayout);
    virtual void Collapse(bool relayout);
    virtual void Toggle();
    virtual void OnTitleCtrlClick() {}
    virtual void OnTitleCtrlShiftClick();
    virtual void OnTitleRightClick() {}
    virtual void CreateContents() {}
    virtual void DestroyContents();

    bool IsExpanded() const { return m_expanded; }
    void HidePane();
    void ShowPane();
    bool IsHidden() const { return !IsShown(); }
    int GetDesiredHeight() const;
    // Titles compared as narrow strings byte by byte.
    bool TitleLess(const MvExpandableWindow& other) const;

    // The pane's look, into any DC of its client size.
    void PaintTo(wxDC& dc);

    // A click in the client area as the handlers pass it.
    void HandleLeftDown(const wxPoint& point, bool control, bool shift);
    void HandleRightDown(const wxPoint& point);

protected:
    // Destroyed on collapse and measured for the height.
    std::vector<wxWindow*> m_contents;
    bool m_fitContentsToWidth = true;

private:
    void Resize(bool relayout);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    bool m_expanded = false;
    MvExpandableWindowContainer* m_container;

    wxDECLARE_CLASS(MvExpandableWindow);
};

class MvExpandableWindowContainer : public wxScrolledWindow
{
public:
    MvExpandableWindowContainer() : MvExpandableWindowContainer(nullptr) {}
    explicit MvExpandableWindowContainer(wxWindow* parent);

    void AddPane(MvExpandableWindow* pane);
    void RemovePane(MvExpandableWindow* pane);
    void RemoveAllPanes();
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    MvExpandableWindow* GetPane(int index) const;
    void Relayout();
    void SortPanes(bool ascending);
    void ExpandAll();
    void CollapseAll();
    bool IsAllExpanded() const { return m_allExpanded; }
    int GetTotalHeight() const { return m_totalHeight; }

private:
    void OnSize(wxSizeEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnPaint(wxPaintEvent& event);

    std::vector<MvExpandableWindow*> m_panes;
    int m_totalHeight = 0;
    bool m_allExpanded = false;

    wxDECLARE_DYNAMIC_CLASS(MvExpandableWindowContainer);
};

MV_NAMESPACE_END
