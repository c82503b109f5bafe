/*
 * Stacks collapsible panes in a scrolled column and keeps their heights, positions and scroll
 * range in step. A plain title click goes through HandleLeftDown to Expand or Collapse, which make
 * or destroy the contents, resize the pane and ask the container to Relayout. Relayout measures
 * the shown panes again with GetDesiredHeight, places them through MvStackPanes and sets the
 * scrollbar. ExpandAll and CollapseAll skip the per-pane layout and do one at the end. Panes and
 * containers paint from one shared colour set.
 */
#include "ui/controls/MvExpandableWindow.h"

#include <algorithm>
#include <cstring>

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/controls/MvExpandableLayout.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_CLASS(MvExpandableWindow, wxWindow);
wxIMPLEMENT_DYNAMIC_CLASS(MvExpandableWindowContainer, wxScrolledWindow);

// Starts with unset colours; building a container, or a system colour change, fills them through
// Reload.
MvExpandableColours& MvExpandableColours::Shared()
{
    static MvExpandableColours colours;
    return colours;
}

void MvExpandableColours::Reload()
{
    paneFace = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    background = wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
    paneOutline = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    titleHighlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    titleText = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
}

// Starts at the collapsed height of 20. Being a child window does not put the pane in the
// container's list; AddPane does that, and until then Relayout passes it over.
MvExpandableWindow::MvExpandableWindow(MvExpandableWindowContainer* container)
    : wxWindow(container, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr),
      m_container(container)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_LEFT_DOWN, &MvExpandableWindow::OnLeftDown, this);
    Bind(wxEVT_RIGHT_DOWN, &MvExpandableWindow::OnRightDown, this);
    Bind(wxEVT_SIZE, &MvExpandableWindow::OnSize, this);
    Bind(wxEVT_PAINT, &MvExpandableWindow::OnPaint, this);
    SetClientSize(container ? container->GetClientSize().x : 0, GetDesiredHeight());
}

// With relayout false just this pane changes size, and the caller must run the container's
// Relayout to move the panes below.
void MvExpandableWindow::Resize(bool relayout)
{
    SetClientSize(m_container ? m_container->GetClientSize().x : GetClientSize().x, GetDesiredHeight());
    if (relayout && m_container)
        m_container->Relayout();
}

void MvExpandableWindow::Expand(bool relayout)
{
    if (m_expanded)
        return;
    Freeze();
    // The flag and the contents must both be in place before Resize, which reads them through
    // GetDesiredHeight: without a sizer, two contents 30 and 50 high give 30 + 50 + 40 = 120,
    // while an unset flag would give 20.
    m_expanded = true;
    CreateContents();
    Resize(relayout);
    Thaw();
}

void MvExpandableWindow::Collapse(bool relayout)
{
    if (!m_expanded)
        return;
    Freeze();
    m_expanded = false;
    DestroyContents();
    Resize(relayout);
    Thaw();
}

void MvExpandableWindow::Toggle()
{
    if (m_expanded)
        Collapse(true);
    else
        Expand(true);
}

void MvExpandableWindow::OnTitleCtrlShiftClick()
{
    if (!m_container)
        return;
    // The container's flag follows ExpandAll and CollapseAll, not single toggles, so after an
    // ExpandAll this collapses, even if some panes were closed by hand since.
    if (m_container->IsAllExpanded())
        m_container->CollapseAll();
    else
        m_container->ExpandAll();
}

void MvExpandableWindow::DestroyContents()
{
    Freeze();
    // Deletes the sizer first, while the windows it refers to still exist.
    SetSizer(nullptr, true);
    for (wxWindow* content : m_contents)
        if (content)
            content->Destroy();
    // Cleared so that GetDesiredHeight and OnSize do not touch destroyed windows.
    m_contents.clear();
    Thaw();
}

void MvExpandableWindow::HidePane()
{
    Hide();
    if (m_container)
        m_container->Relayout();
}

void MvExpandableWindow::ShowPane()
{
    Show();
    if (m_container)
        m_container->Relayout();
}

int MvExpandableWindow::GetDesiredHeight() const
{
    std::vector<int> heights;
    for (wxWindow* content : m_contents)
        if (content)
            heights.push_back(content->GetSize().y);
    wxSizer* sizer = GetSizer();
    return MvExpandableDesiredHeight(m_expanded, sizer != nullptr, sizer ? sizer->GetMinSize().y : 0, heights);
}

bool MvExpandableWindow::TitleLess(const MvExpandableWindow& other) const
{
    const wxCharBuffer mine = GetName().mb_str(wxConvLibc);
    const wxCharBuffer theirs = other.GetName().mb_str(wxConvLibc);
    // strcmp must not get null, so a title with no converted data counts as empty. Byte order puts
    // "Zoo" before "apple".
    return std::strcmp(mine.data() ? mine.data() : "", theirs.data() ? theirs.data() : "") < 0;
}

void MvExpandableWindow::HandleLeftDown(const wxPoint& point, bool control, bool shift)
{
    if (point.y < 0 || point.y >= kMvExpandableTitleHeight)
        return;
    // Both modifiers are tested before Control alone, which would otherwise take that click too;
    // Shift alone toggles.
    if (control && shift)
        OnTitleCtrlShiftClick();
    else if (control)
        OnTitleCtrlClick();
    else
        Toggle();
}

void MvExpandableWindow::HandleRightDown(const wxPoint& point)
{
    if (point.y >= 0 && point.y < kMvExpandableTitleHeight)
        OnTitleRightClick();
}

void MvExpandableWindow::OnLeftDown(wxMouseEvent& event)
{
    HandleLeftDown(event.GetPosition(), event.ControlDown(), event.ShiftDown());
}

void MvExpandableWindow::OnRightDown(wxMouseEvent& event) { HandleRightDown(event.GetPosition()); }

void MvExpandableWindow::OnSize(wxSizeEvent&)
{
    Freeze();
    // Contents keep their height and take the pane's width less 10: a 200-pixel pane gives 190. A
    // sizer runs afterwards, so its placement wins over these widths.
    if (m_fitContentsToWidth)
        for (wxWindow* content : m_contents)
            if (content)
                content->SetSize(GetSize().x - 10, content->GetSize().y);
    if (GetAutoLayout())
        Layout();
    if (wxSizer* sizer = GetSizer())
        sizer->SetDimension(0, 0, GetVirtualSize().x, GetVirtualSize().y);
    Thaw();
}

void MvExpandableWindow::PaintTo(wxDC& dc)
{
    const MvExpandableColours& colours = MvExpandableColours::Shared();
    const wxSize size = GetClientSize();
    // Filled to the edges first, so the corners outside the rounded box match the container's
    // background.
    dc.SetPen(wxPen(colours.background));
    dc.SetBrush(wxBrush(colours.background));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetPen(wxPen(colours.paneOutline));
    dc.SetBrush(wxBrush(colours.paneFace));
    dc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, 5);
    // An embossed title: a light copy one pixel up and left.
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    dc.SetTextForeground(colours.titleHighlight);
    dc.DrawText(GetName(), 4, 3);
    dc.SetTextForeground(colours.titleText);
    dc.DrawText(GetName(), 5, 4);
}

void MvExpandableWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc);
}

MvExpandableWindowContainer::MvExpandableWindowContainer(wxWindow* parent)
{
    if (parent)
        Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL, wxPanelNameStr);
    SetWindowStyle(GetWindowStyle() | wxFULL_REPAINT_ON_RESIZE);
    MvExpandableColours::Shared().Reload();
    EnableScrolling(false, true);
    Bind(wxEVT_SIZE, &MvExpandableWindowContainer::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &MvExpandableWindowContainer::OnSysColourChanged, this);
    Bind(wxEVT_PAINT, &MvExpandableWindowContainer::OnPaint, this);
}

void MvExpandableWindowContainer::AddPane(MvExpandableWindow* pane)
{
    if (pane && std::find(m_panes.begin(), m_panes.end(), pane) == m_panes.end())
        m_panes.push_back(pane);
    Relayout();
}

void MvExpandableWindowContainer::RemovePane(MvExpandableWindow* pane)
{
    const auto found = std::find(m_panes.begin(), m_panes.end(), pane);
    if (pane && found != m_panes.end())
    {
        // Only a listed pane is destroyed, and its pointer leaves the list before Relayout walks
        // it.
        pane->Destroy();
        m_panes.erase(found);
    }
    Relayout();
}

void MvExpandableWindowContainer::RemoveAllPanes()
{
    Freeze();
    for (MvExpandableWindow* pane : m_panes)
        if (pane)
            pane->Destroy();
    m_panes.clear();
    Thaw();
}

MvExpandableWindow* MvExpandableWindowContainer::GetPane(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<size_t>(index)] : nullptr;
}

void MvExpandableWindowContainer::Relayout()
{
    Freeze();
    std::vector<MvExpandableWindow*> shown;
    std::vector<int> heights;
    for (MvExpandableWindow* pane : m_panes)
        if (pane && pane->IsShown())
        {
            shown.push_back(pane);
            heights.push_back(pane->GetDesiredHeight());
        }
    const MvExpandableStack stack = MvStackPanes(heights);
    const int width = GetClientSize().x;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        // Tops are virtual, while SetSize wants client coordinates. Scrolled down 2 units of 20
        // pixels, a pane with top 110 goes to y 70.
        const wxPoint at = CalcScrolledPosition(wxPoint(0, stack.tops[i]));
        shown[i]->SetSize(at.x, at.y, width, heights[i]);
    }
    m_totalHeight = stack.totalHeight;
    int x = 0, y = 0;
    // The view start is in scroll units and is passed back below, so that setting the new range
    // does not jump to the top.
    GetViewStart(&x, &y);
    SetScrollbars(0, kMvExpandableScrollUnit, 0, stack.scrollUnits, 0, y, true);
    Thaw();
}

void MvExpandableWindowContainer::SortPanes(bool ascending)
{
    MvSortPanesByTitle(m_panes, ascending,
                       [](const MvExpandableWindow& a, const MvExpandableWindow& b) { return a.TitleLess(b); });
    Relayout();
}

void MvExpandableWindowContainer::ExpandAll()
{
    // Hidden panes keep their state. Passing false leaves the layout to the single Relayout below.
    for (MvExpandableWindow* pane : m_panes)
        if (pane && pane->IsShown())
            pane->Expand(false);
    m_allExpanded = true;
    Relayout();
    SetFocus();
}

void MvExpandableWindowContainer::CollapseAll()
{
    for (MvExpandableWindow* pane : m_panes)
        if (pane && pane->IsShown())
            pane->Collapse(false);
    m_allExpanded = false;
    Relayout();
}

void MvExpandableWindowContainer::OnSize(wxSizeEvent& event)
{
    // The client width sets each shown pane's width, so a resize must lay the panes out again.
    Relayout();
    AdjustScrollbars();
    Refresh(true);
    event.Skip();
}

void MvExpandableWindowContainer::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    MvExpandableColours::Shared().Reload();
    Refresh(true);
    event.Skip();
}

void MvExpandableWindowContainer::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const MvExpandableColours& colours = MvExpandableColours::Shared();
    dc.SetPen(wxPen(colours.background));
    dc.SetBrush(wxBrush(colours.background));
    // Just the area behind the panes; they are child windows and paint themselves.
    dc.DrawRectangle(wxRect(GetClientSize()));
}

MV_NAMESPACE_END
