/*
 * Builds the row of four time fields around the window bar and keeps them, the bar and the owning
 * timeline in step. m_ranges holds the ranges, and the fields and the bar are filled from it.
 * Changes arrive from three sides: the setters, a drag reported by the bar, and Enter in a field.
 * Setters only update the row, while a drag or an entry is also passed to the owner through
 * TellOwner. The push flags say whether the bar must be given the new range or already has it.
 */
#include "ui/widgets/oldtimeline/MvTimeWindowContainer.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/MvStudioOptions.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/oldtimeline/MvTimeWindowCtrl.h"
#include "ui/widgets/oldtimeline/MvTimelineWidget.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvTimeWindowContainer, wxWindow);

wxString MvFormatTimelineTime(float time)
{
    // Uses the same grid format setting as MvParseTimelineTime, so a shown text is read back in
    // the format it was written in.
    return wxString::FromUTF8(MvTimeManager::FormatTime(time, MvStudioOptions::GetTimelineGridFormat()).GetData());
}

float MvParseTimelineTime(const wxString& text)
{
    return MvTimeManager::ParseTime(MvString(text.utf8_str().data()), MvStudioOptions::GetTimelineGridFormat());
}

MvTimeWindowContainer::MvTimeWindowContainer(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

bool MvTimeWindowContainer::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style)
{
    if (!wxWindow::Create(parent, id, position, size, style, "panel"))
        return false;
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    // Wide enough for the longest time the fields show, in their font.
    const int width = std::max(40, GetTextExtent("-0000.000").x + 12);
    const auto field = [this, width](int fieldId, const char* tip) {
        // wxTE_PROCESS_ENTER is needed for the field to send wxEVT_TEXT_ENTER, on which all entry
        // handling below depends.
        wxTextCtrl* made = new wxTextCtrl(this, fieldId, wxEmptyString, wxDefaultPosition, wxSize(width, 20),
                                          wxTE_PROCESS_ENTER);
        made->SetToolTip(tip);
        return made;
    };
    // Created from left to right, because the creation order is also the Tab order.
    m_minAnim = field(kMinAnimId, "Minimum animation time");
    m_minRange = field(kMinRangeId, "Minimum time range");
    m_bar = new MvTimeWindowCtrl(this);
    m_maxRange = field(kMaxRangeId, "Maximum time range");
    m_maxAnim = field(kMaxAnimId, "Maximum animation time");
    m_sizer->Add(m_minAnim, 0, wxLEFT, 2);
    m_sizer->Add(m_minRange, 0, wxLEFT | wxRIGHT, 2);
    // The only item with a proportion, so the bar takes all the width the fields leave.
    m_sizer->Add(m_bar, 1, 0, 0);
    m_sizer->Add(m_maxRange, 0, wxLEFT | wxRIGHT, 2);
    m_sizer->Add(m_maxAnim, 0, wxRIGHT, 2);
    SetSizer(m_sizer);
    // SetSizer turns automatic layout on; it is turned off again here and the size handler calls
    // Layout itself.
    SetAutoLayout(false);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        event.Skip();
    });
    // A click on the row's bare background takes the focus out of a field.
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { SetFocus(); });
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnTimeRangeEntered(); }, kMinRangeId);
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnTimeRangeEntered(); }, kMaxRangeId);
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnAnimRangeEntered(); }, kMinAnimId);
    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnAnimRangeEntered(); }, kMaxAnimId);
    // Brings the row to its empty state, with fields blank and disabled. The fields and the bar
    // must exist by now, since these calls write to them.
    SetTimeRange(kMvUnsetTime, kMvUnsetTime, true);
    SetAnimRange(kMvUnsetTime, kMvUnsetTime, true);
    Layout();
    return true;
}

wxTextCtrl* MvTimeWindowContainer::GetField(int id) const
{
    switch (id)
    {
    case kMinAnimId:
        return m_minAnim;
    case kMinRangeId:
        return m_minRange;
    case kMaxRangeId:
        return m_maxRange;
    case kMaxAnimId:
        return m_maxAnim;
    default:
        return nullptr;
    }
}

void MvTimeWindowContainer::ShowFields()
{
    const auto show = [](wxTextCtrl* minField, wxTextCtrl* maxField, bool set, float min, float max) {
        minField->Enable(set);
        maxField->Enable(set);
        // ChangeValue, unlike SetValue, sends no text event, so filling a field does not look like
        // typing.
        minField->ChangeValue(set ? MvFormatTimelineTime(min) : wxString());
        maxField->ChangeValue(set ? MvFormatTimelineTime(max) : wxString());
    };
    show(m_minRange, m_maxRange, m_ranges.HasTimeRange(), m_ranges.rangeMin, m_ranges.rangeMax);
    show(m_minAnim, m_maxAnim, m_ranges.HasAnimRange(), m_ranges.animMin, m_ranges.animMax);
}

// The bar gets the values m_ranges holds after the call, not the arguments. Whatever push says,
// the animation range is then sent to the bar and the fields are rewritten.
void MvTimeWindowContainer::SetTimeRange(float min, float max, bool push)
{
    m_ranges.SetTimeRange(min, max);
    if (push)
        m_bar->SetWindowRange(m_ranges.rangeMin, m_ranges.rangeMax);
    SetAnimRange(m_ranges.animMin, m_ranges.animMax, true);
}

void MvTimeWindowContainer::SetAnimRange(float min, float max, bool push)
{
    m_ranges.SetAnimRange(min, max);
    if (push)
        m_bar->SetAnimRange(m_ranges.animMin, m_ranges.animMax);
    ShowFields();
}

void MvTimeWindowContainer::GetAnimRange(float& min, float& max) const
{
    min = m_ranges.animMin;
    max = m_ranges.animMax;
}

void MvTimeWindowContainer::RefreshTimeFields(int width, int height)
{
    // Setting the ranges to themselves rewrites the field texts in the current grid format.
    SetTimeRange(m_ranges.rangeMin, m_ranges.rangeMax, false);
    SetAnimRange(m_ranges.animMin, m_ranges.animMax, false);
    m_bar->OnResized(width, height);
}

void MvTimeWindowContainer::TellOwner(float min, float max)
{
    // Under a parent of another type the change stays within this row.
    if (auto* owner = dynamic_cast<MvTimelineWidget*>(GetParent()))
        owner->OnTimeWindowChanged(min, max);
}

void MvTimeWindowContainer::OnTimeWindowDragged(float min, float max)
{
    // No push, because the bar that reports the drag already shows this window.
    SetTimeRange(min, max, false);
    TellOwner(m_ranges.rangeMin, m_ranges.rangeMax);
}

void MvTimeWindowContainer::OnTimeRangeEntered()
{
    // Both fields are read before anything rewrites them, so Enter in one also applies text typed
    // in the other.
    const MvTimeWindowRanges::Range told =
        m_ranges.EnterTimeRange(MvParseTimelineTime(m_minRange->GetValue()), MvParseTimelineTime(m_maxRange->GetValue()));
    SetAnimRange(m_ranges.animMin, m_ranges.animMax, true);
    // The bar and the owner get the same returned pair, so they cannot disagree about the window.
    m_bar->SetWindowRange(told.first, told.second);
    ShowFields();
    TellOwner(told.first, told.second);
}

void MvTimeWindowContainer::OnAnimRangeEntered()
{
    const std::vector<MvTimeWindowRanges::Range> told =
        m_ranges.EnterAnimRange(MvParseTimelineTime(m_minAnim->GetValue()), MvParseTimelineTime(m_maxAnim->GetValue()));
    // Sent ahead of the window ranges, because the bar places its window relative to the animation
    // range.
    m_bar->SetAnimRange(m_ranges.animMin, m_ranges.animMax);
    ShowFields();
    // One entry can yield several window ranges, passed on in order; the bar ends up with the
    // last, and an empty list leaves its window alone and tells the owner nothing.
    for (const MvTimeWindowRanges::Range& range : told)
    {
        m_bar->SetWindowRange(range.first, range.second);
        TellOwner(range.first, range.second);
    }
}

MV_NAMESPACE_END
