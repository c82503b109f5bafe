// How a slider presents itself: the drawing record both kinds of view use,
// the face graph canvas's flat bar, and a workspace drawing its sliders.

#include <wx/dc.h>
#include <wx/settings.h>

#include <cmath>
#include <cstdio>

#include "app/MvStudioOptions.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvUiPalette.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

MvRgbaColour ToRgba(const wxColour& colour)
{
    return MvRgbaColour(colour.Red(), colour.Green(), colour.Blue(), 255);
}

wxColour ToWx(const MvRgbaColour& colour)
{
    return wxColour(colour.red, colour.green, colour.blue, colour.alpha);
}

// zero + (end - zero) × t per channel, truncated.
MvRgbaColour Blend(const wxColour& zero, const wxColour& end, float t)
{
    // Works in float because the end channel may be the smaller one: from 200 to 50 at t = 0.25
    // gives 162.5, stored as 162. The caller keeps t within 0 to 1, so the result always fits a
    // byte.
    const auto channel = [t](unsigned char a, unsigned char b) {
        return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t);
    };
    return MvRgbaColour(channel(zero.Red(), end.Red()), channel(zero.Green(), end.Green()),
                        channel(zero.Blue(), end.Blue()), 255);
}

// Shades from the zero colour towards the maximum or minimum colour by the value's share of that
// side of the range. With a range of -1 to 2, a value of 0.5 gives 0.25 of the way to the maximum
// colour, and -0.5 gives half way to the minimum one. A missing node or unavailable value gives
// the plain zero colour.
MvRgbaColour ValueColour(const MvFaceGraphNode* node)
{
    const wxColour& zero = MvStudioOptions::GetZeroValueColour();
    float value = 0.0f;
    if (!node || !MvSessionProxy::GetFaceGraphNodeValue(node->GetName(), value))
        return ToRgba(zero);
    // A range that ends at zero on the value's side gives the full colour.
    const auto share = [](float v, float end) {
        const float t = end == 0.0f ? 1.0f : v / end;
        // Values outside the range are clamped: 3 with a maximum of 2 gives 1.5, taken as 1.
        return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    };
    if (value > 0.0f)
        return Blend(zero, MvStudioOptions::GetMaxValueColour(), share(value, node->GetMax()));
    if (value < 0.0f)
        return Blend(zero, MvStudioOptions::GetMinValueColour(), share(value, node->GetMin()));
    return ToRgba(zero);
}

bool AlwaysShowLabels()
{
    return MvWorkspaceManager::Get().GetAlwaysShowSliderLabels();
}

}  // namespace

MvWorkspaceSliderLine MvWorkspaceElementSlider::XLine(float fraction, bool editMode) const
{
    MvWorkspaceSliderLine line;
    const bool named = !m_x.nodeName.IsEmpty();
    // Edit mode needs only a node name, while normal mode needs the node itself. Otherwise the
    // default line is returned.
    if (!((editMode && named) || (!editMode && m_x.node)))
        return line;
    const MvWorkspaceFraction size = GetSize();
    // Local coordinates start at the slider's centre, so a width of 0.4 and a fraction of 0.75
    // give an offset of 0.1. An axis without a name is centred.
    const float dx = named ? (fraction - 0.5f) * size.x : 0.0f;
    line.from = LocalToScreen(dx, -size.y / 2.0f);
    line.from.y += 1;
    line.to = LocalToScreen(dx, size.y / 2.0f);
    return line;
}

MvWorkspaceSliderLine MvWorkspaceElementSlider::YLine(float fraction, bool editMode) const
{
    MvWorkspaceSliderLine line;
    const bool named = !m_y.nodeName.IsEmpty();
    if (!((editMode && named) || (!editMode && m_y.node)))
        return line;
    const MvWorkspaceFraction size = GetSize();
    // Mirrored against the x axis: a larger fraction gives a smaller local y, so fraction 1 lands
    // on the edge where XLine starts.
    const float dy = named ? (0.5f - fraction) * size.y : 0.0f;
    line.from = LocalToScreen(-size.x / 2.0f, dy);
    line.from.x += 1;
    line.to = LocalToScreen(size.x / 2.0f, dy);
    return line;
}

std::string MvWorkspaceElementSlider::Label(const Axis& axis, bool isX, bool editMode) const
{
    std::string label;
    // The axis prefix is needed only when both axes have a node and two labels must be told apart.
    if (m_x.node && m_y.node)
        label = isX ? "x: " : "y: ";
    label += axis.nodeName.GetData();
    if (!editMode && axis.node)
    {
        label += " = ";
        // m_entryAxis is true for x. While a value is being typed, that axis shows the raw text
        // instead of its current value. Otherwise the fraction is mapped to the node's range: -1
        // to 1 at 0.75 shows 0.500.
        if (m_entryActive && m_entryAxis == isX)
            label += m_entryText;
        else
        {
            char buffer[64];
            const float value = axis.node->GetMin() + (axis.node->GetMax() - axis.node->GetMin()) * axis.fraction;
            std::snprintf(buffer, sizeof buffer, "%0.3f", static_cast<double>(value));
            label += buffer;
        }
    }
    return label;
}

MvRgbaColour MvWorkspaceElementSlider::KeyColour(const Axis& axis) const
{
    // The tests run in order of precedence. Any mode but 0 gives white, then a key on an existing
    // curve gives red, even if the axis is also cached.
    if (m_mode != 0)
        return MvRgbaColour(255, 255, 255);
    if (axis.keyed && axis.curve)
        return MvRgbaColour(255, 0, 0);
    // Either axis being cached turns both yellow, unless an axis is already red.
    if (m_x.cached || m_y.cached)
        return MvRgbaColour(255, 255, 0);
    return MvRgbaColour(0, 255, 0);
}

MvWorkspaceSliderDrawInfo MvWorkspaceElementSlider::GetDrawInfo(bool editMode) const
{
    MvWorkspaceSliderDrawInfo info;
    // Labels stay empty unless the slider has focus, is selected or the manager's flag asks for
    // them.
    if (m_focus || IsSelected() || AlwaysShowLabels())
    {
        info.xLabel = Label(m_x, true, editMode);
        info.yLabel = Label(m_y, false, editMode);
    }
    // Without a node there is no range in which to locate zero, so fraction 0 is used. In edit
    // mode that puts the zero line at the low end of a named axis.
    info.xZeroLine = XLine(m_x.node ? ZeroFraction(*m_x.node) : 0.0f, editMode);
    info.yZeroLine = YLine(m_y.node ? ZeroFraction(*m_y.node) : 0.0f, editMode);
    info.xValueLine = XLine(m_x.fraction, editMode);
    info.yValueLine = YLine(m_y.fraction, editMode);
    const MvWorkspaceFraction size = GetSize();
    // Same offsets as in XLine and YLine, so the knob sits where the value lines cross. It is set
    // even when an axis has no line, and is centred on an axis without a name.
    const float dx = m_x.nodeName.IsEmpty() ? 0.0f : (m_x.fraction - 0.5f) * size.x;
    const float dy = m_y.nodeName.IsEmpty() ? 0.0f : (0.5f - m_y.fraction) * size.y;
    info.knob = LocalToScreen(dx, dy);
    info.xValueColour = ValueColour(m_x.node);
    info.yValueColour = ValueColour(m_y.node);
    info.xKeyColour = KeyColour(m_x);
    info.yKeyColour = KeyColour(m_y);
    return info;
}

void MvWorkspaceElementSlider::Draw(wxDC& dc, bool editMode) const
{
    const MvPoint topLeft = GetHandlePoint(WH_TopLeft);
    const MvPoint bottomRight = GetHandlePoint(WH_BottomRight);
    // A slider whose top-left corner is at or beyond the view's left or top edge is skipped
    // entirely.
    if (topLeft.x <= 0 || topLeft.y <= 0)
        return;
    const MvRect& area = GetWorkspaceRect();
    // The clipper must stay a named local, since its destructor lifts the clipping when Draw
    // returns.
    wxDCClipper clip(dc, wxRect(area.x, area.y, area.width, area.height));
    const MvWorkspaceSliderDrawInfo info = GetDrawInfo(editMode);

    const wxPen highlight(MvPaletteColour(MvPaletteEntry::UIHighlightColour), 2, wxPENSTYLE_SOLID);
    const wxPen shadow(MvPaletteColour(MvPaletteEntry::UIShadowColour), 2, wxPENSTYLE_SOLID);
    const wxPen black(*wxBLACK, 1, wxPENSTYLE_SOLID);

    // The track.
    const int t = static_cast<int>(static_cast<float>(bottomRight.y - topLeft.y) * 0.33f);
    const int left = topLeft.x + 2;
    // The track is roughly the middle third of the height: 30 pixels give t = 9, cut from both top
    // and bottom.
    const int top = topLeft.y + t;
    const int right = bottomRight.x - 2;
    const int bottom = bottomRight.y - t;
    dc.SetPen(shadow);
    dc.SetBrush(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour2), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(wxRect(wxPoint(left, top), wxPoint(right, bottom)));
    dc.SetPen(black);
    dc.DrawLine(left, bottom, left, top);
    dc.DrawLine(left, top, right, top);
    dc.SetPen(highlight);
    dc.DrawLine(left, bottom, right, bottom);
    dc.DrawLine(right, bottom, right, top);

    // The fill from the zero position to the value, leftward when below it.
    const int zeroX = info.xZeroLine.from.x;
    // Keeps the start of the fill inside the track's border: with left at 12, a zero line at 5
    // becomes 13.
    const int z = zeroX < left + 1 ? left + 1 : (zeroX > right - 1 ? right - 1 : zeroX);
    const int v = info.xValueLine.from.x;
    const int fillHeight = bottom - top - 2;
    if (v != z && fillHeight > 0)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWx(info.xValueColour), wxBRUSHSTYLE_SOLID));
        // The rectangle starts at the smaller x so its width is positive: zero at 50 and value at
        // 30 give a start of 30 and a width of 20.
        dc.DrawRectangle(v > z ? z : v, top + 1, v > z ? v - z : z - v, fillHeight);
    }

    // The knob, coloured by the key state while animating.
    const wxRect knob(wxPoint(v - 3, topLeft.y + 3), wxPoint(v + 3, bottomRight.y - 3));
    dc.SetPen(highlight);
    // Modes 1 and 2 use the neutral face colour. Mode 0 shows the key state, and any other mode
    // gets the white from KeyColour.
    const bool posing = m_mode == 1 || m_mode == 2;
    dc.SetBrush(wxBrush(posing ? MvPaletteColour(MvPaletteEntry::UIFaceColour) : ToWx(info.xKeyColour),
                        wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(knob);
    // The order matters: the 1 pixel black line goes over the 2 pixel shadow and leaves part of it
    // visible.
    for (const wxPen* pen : {&shadow, &black})
    {
        dc.SetPen(*pen);
        dc.DrawLine(knob.GetLeft(), knob.GetBottom(), knob.GetRight(), knob.GetBottom());
        dc.DrawLine(knob.GetRight(), knob.GetBottom(), knob.GetRight(), knob.GetTop());
    }
}

void MvWorkspace::Draw(wxDC& dc, bool editMode) const
{
    // The labels follow the always-show flag in the slider's own record.
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxColour(m_colour.red, m_colour.green, m_colour.blue));
    // Sliders are drawn in list order, so a later one covers an earlier one where they overlap.
    for (const MvWorkspaceElementSlider& slider : m_sliders)
        slider.Draw(dc, editMode);
}

MV_NAMESPACE_END
