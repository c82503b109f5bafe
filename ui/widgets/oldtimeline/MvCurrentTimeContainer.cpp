/*
 * Hosts the time bar and links it with the timeline that is its parent. Range and current time go
 * down to the bar; scrubbing goes up to the MvTimelineWidget, and is dropped under any other
 * parent. The bar exists only after Create has succeeded, and the methods that pass values down
 * rely on it.
 */
#include "ui/widgets/oldtimeline/MvCurrentTimeContainer.h"

#include <wx/sizer.h>

#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/oldtimeline/MvCurrentTimeCtrl.h"
#include "ui/widgets/oldtimeline/MvTimelineWidget.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvCurrentTimeContainer, wxWindow);

MvCurrentTimeContainer::MvCurrentTimeContainer(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                               const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool MvCurrentTimeContainer::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                    long style)
{
    if (!wxWindow::Create(parent, id, position, size, style, "panel"))
        return false;
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_bar = new MvCurrentTimeCtrl(this);
    sizer->AddSpacer(1);
    sizer->Add(m_bar, 1);
    SetSizer(sizer);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { SetFocus(); });
    Layout();
    return true;
}

void MvCurrentTimeContainer::SetTimeRange(float min, float max)
{
    m_bar->SetTimeRange(min, max);
}

void MvCurrentTimeContainer::SetCurrentTime(float time)
{
    m_currentTime = time;
    m_bar->SetCurrentTime(time);
}

float MvCurrentTimeContainer::GetTimePerPixel() const
{
    return m_bar->GetTimePerPixel();
}

// Update repaints at once instead of waiting for the next paint event.
void MvCurrentTimeContainer::RefreshBar()
{
    m_bar->Refresh(false);
    m_bar->Update();
}

// The layout runs first, so that the bar's own new width is used; the owner's width stands in
// while the bar has none. The time is then set again for the rebuilt grid.
void MvCurrentTimeContainer::OnOwnerResized(int width, int height)
{
    Layout();
    m_bar->RebuildGrid(m_bar->GetClientSize().x > 0 ? m_bar->GetClientSize().x : width, height);
    SetCurrentTime(m_currentTime);
}

void MvCurrentTimeContainer::OnScrubStart()
{
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->OnScrubStart();
}

// An unset time is dropped here, so a scrub cannot clear the owner's current time.
void MvCurrentTimeContainer::OnScrub(float time)
{
    if (!MvIsTimeSet(time))
        return;
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->SetCurrentTime(time, true, false);
}

void MvCurrentTimeContainer::OnScrubEnd()
{
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->OnScrubEnd();
}

MV_NAMESPACE_END
