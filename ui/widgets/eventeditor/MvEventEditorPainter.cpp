// The event editor's painting, one pass per paint: title bar, ruler,
// properties strip, tracks and bars, group names, the current-time line
// and the focus frame. Nothing is kept between paints.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "app/MvStudioOptions.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEvent.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/widgets/eventeditor/MvEventWidget.h"

// Draws the editor from the core's state and the paint input, changing neither. MvPaintEventEditor
// runs a fresh Painter for each update rectangle, and its passes go back to front, so a later one
// covers an earlier one. A pass leaves early when its region misses the rectangle; most passes
// narrow the clip to their region and give it back wide as the rectangle. Within the tracks, each
// row first collects its bars in view, then turns crowded runs of them into single pictures, then
// draws what is left bar by bar. That order matters, because these steps share one list of bar
// indices.
MV_NAMESPACE_BEGIN

namespace {

const wxColour kMissingGroupColour(150, 20, 20);
// Used both by Bar() and by DrawRun(), so that a bar looks the same whether it is drawn alone or
// within a run's picture.
const wxColour kBarOutline(15, 7, 5);
// Outline of a take event whose parent is the selected one; the green below marks the selected
// event's own parent.
const wxColour kChildOutline(255, 0, 0);
const wxColour kParentOutline(0, 255, 0);

wxColour Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

// Negative sizes become 0, which makes the rectangle empty: Intersects() is then false for it and
// the pass that asks draws nothing.
wxRect Rect(const MvEventRect& r)
{
    return wxRect(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
}

// Lightness raised by 0.05 in HSL, for the odd stripes.
wxColour Lighter(const wxColour& colour)
{
    // RGB goes to HSL, the lightness rises, and the result goes back to RGB. A grey has no
    // saturation and skips the hue part: 40 is 0.157, becomes 0.207 and comes out as 53.
    const double r = colour.Red() / 255.0, g = colour.Green() / 255.0, b = colour.Blue() / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    double h = 0.0, s = 0.0, l = (max + min) / 2.0;
    const double d = max - min;
    if (d > 0.0)
    {
        // With d above 0 neither divisor can be 0: max + min is positive, and max + min reaches 2
        // only when both are 1, where d would be 0.
        s = l > 0.5 ? d / (2.0 - max - min) : d / (max + min);
        // The largest channel picks the sector of the colour circle. The 6 added when g < b keeps
        // the hue from going negative, so after the division by 6 it lies within 0 to 1.
        if (max == r)
            h = (g - b) / d + (g < b ? 6.0 : 0.0);
        else if (max == g)
            h = (b - r) / d + 2.0;
        else
            h = (r - g) / d + 4.0;
        h /= 6.0;
    }
    // Capped at 1, so a white stripe stays white and the conversion back cannot exceed 255.
    l = std::min(1.0, l + 0.05);
    // One wrap of t is enough, since the callers pass h plus or minus a third, which stays between
    // -1/3 and 4/3.
    auto hue = [](double p, double q, double t) {
        t = t < 0 ? t + 1 : (t > 1 ? t - 1 : t);
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    double nr = l, ng = l, nb = l;
    if (s > 0.0)
    {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        nr = hue(p, q, h + 1.0 / 3), ng = hue(p, q, h), nb = hue(p, q, h - 1.0 / 3);
    }
    return wxColour(static_cast<unsigned char>(std::lround(nr * 255)), static_cast<unsigned char>(std::lround(ng * 255)),
                    static_cast<unsigned char>(std::lround(nb * 255)));
}

// Also works with falling edges: SmoothStep(1, 0, x) goes from 1 at x = 0 down to 0 at x = 1. At x
// = 0.25, t is 0.75 and the result 0.84375. Bar() uses this form for the blend out.
double SmoothStep(double edge0, double edge1, double x)
{
    // Equal edges would divide by 0; they give a hard step instead.
    if (edge0 == edge1)
        return x < edge0 ? 0.0 : 1.0;
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The shades of one bar. The solid main part is filled with b; a blend envelope runs from d, where
// the event has no weight, to b at full weight.
struct BarColours
{
    wxColour b, c, d;
};

// Top band D to C, middle C, bottom band C to B.
void DrawBanded(wxDC& dc, const wxRect& rect, const BarColours& colours)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // The outline drawn after the bands takes the pen the caller selected, so the pen must be set
    // before this is called. The transparent brush keeps the rectangle from painting over the
    // bands, and it stays selected on return.
    MvDrawGradientEdges(dc, rect, colours.d, colours.c, colours.b, 4, 6, wxVERTICAL);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
}

// Made for one area and one Paint(). It keeps references to the input, its core and the ruler
// font, so these must outlive it, and input.core must not be null because the constructor already
// reads through it.
class Painter
{
public:
    // Paints what meets the area, and nothing outside it.
    Painter(wxDC& dc, const MvEventPaintInput& input, const wxRect& area, const wxFont& rulerFont)
        : m_dc(dc), m_in(input), m_core(*input.core), m_regions(input.core->GetRegions()), m_area(area),
          m_rulerFont(rulerFont)
    {
    }

    // The order of the calls is the stacking order: group names lie over the rows and their links,
    // and the time line and focus frame over everything else. On return the context has no
    // clipping region at all, not even one the caller had set.
    void Paint()
    {
        if (m_area.IsEmpty())
            return;
        Unclip();
        TitleBar();
        TimeRuler();
        PropertiesStrip();
        TrackArea();
        GroupNames();
        CurrentTime();
        m_dc.DestroyClippingRegion();
    }

private:
    bool Meets(const wxRect& rect) const { return m_area.Intersects(rect); }
    void Clip(const wxRect& rect)
    {
        // SetClippingRegion() intersects with the region already set, so the old one has to go
        // first; otherwise the clip could only shrink from pass to pass.
        m_dc.DestroyClippingRegion();
        m_dc.SetClippingRegion(wxRect(rect).Intersect(m_area));
    }
    // Whether a text at (x, y) may reach the area: laying a text out costs
    // more than a row of bars, and no glyph is wider than two lines.
    bool TextMayMeet(size_t characters, int x, int y) const
    {
        // A deliberately generous box: 10 characters with a line height of 14 count as 282 pixels
        // wide and 28 high, starting 7 above y. Callers pass the length in UTF-8 bytes, which is
        // at least the number of characters, so the estimate errs towards drawing. The minimum of
        // 1 keeps the box from being empty.
        const int line = std::max(1, m_core.GetModel().GetLineHeight());
        return Meets(wxRect(x, y - line / 2, static_cast<int>(characters) * 2 * line + 2, 2 * line));
    }
    // Back to the area being painted rather than to no clip, because some drawing, such as the
    // ruler's background and the focus frame, is done without a Clip() of its own.
    void Unclip()
    {
        m_dc.DestroyClippingRegion();
        m_dc.SetClippingRegion(m_area);
    }

    void TitleBar()
    {
        const wxRect title = Rect(m_regions.titleBar);
        if (!Meets(title))
            return;
        Clip(title);
        MvDrawToolbarBackground(m_dc, title);
        char text[512];
        std::snprintf(text, sizeof text, "%s View - %s/%s",
                      m_core.GetViewMode() == MvEventViewMode::Template ? "Template" : "Take",
                      m_core.GetGroupName().c_str(), m_core.GetAnimName().c_str());
        m_dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        m_dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour9));
        const wxString label = wxString::FromUTF8(text);
        const wxSize size = m_dc.GetTextExtent(label);
        int cx = title.x + title.width / 2;
        int left = cx - size.x / 2;
        // A negative position means the tools' edges are not known, and the label stays centred on
        // the whole bar. With edges 200 and 500 it is centred on 350; up to 292 pixels wide it
        // fits, and a wider one starts at 204 and is clipped at 496.
        if (m_in.bakeRight >= 0 && m_in.switchLeft >= 0)
        {
            cx = (m_in.bakeRight + m_in.switchLeft) / 2;
            left = cx - size.x / 2;
            // Too long for the gap between the tools: it starts after the
            // left ones and is cut before the right ones.
            if (size.x > m_in.switchLeft - m_in.bakeRight - 8)
            {
                left = m_in.bakeRight + 4;
                Clip(wxRect(left, title.y, std::max(0, m_in.switchLeft - 4 - left), title.height));
            }
        }
        const int cy = title.y + title.height / 2;
        m_dc.DrawText(label, left, cy - size.y / 2);
        Unclip();
    }

    void TimeRuler()
    {
        const wxRect ruler = Rect(m_regions.timeRuler);
        if (!Meets(ruler))
            return;
        const wxColour background = Palette(MvPaletteEntry::BaseColour1);
        m_dc.SetPen(wxPen(background));
        m_dc.SetBrush(wxBrush(background));
        m_dc.DrawRectangle(ruler);
        Clip(ruler);
        const auto& selection = m_core.GetModel().GetSelection();
        // Only a lone selection in the template view marks its span. The bar pointer and its event
        // are both tested, as either may be null.
        if (m_core.GetViewMode() == MvEventViewMode::Template && selection.size() == 1 &&
            selection[0].barPointer && selection[0].barPointer->event)
        {
            // The span the selected event and what it spawns can cover.
            const MvEventBarPlace place = m_core.GetModel().Place(*selection[0].barPointer);
            const int left = place.Left();
            const int right = place.Right();
            m_dc.SetBrush(wxBrush(Palette(MvPaletteEntry::PrimaryColourDark)));
            m_dc.DrawRectangle(left, ruler.y, right - left + 1, ruler.height);
        }
        // Drawn after the event's span, so a time band being dragged covers it where the two
        // overlap, and before the grid, whose lines and labels stay readable on both.
        if (m_core.GetDragMode() == MvEventDragMode::TimeBand)
        {
            const MvEventRect band = m_core.GetBandRect();
            m_dc.SetBrush(wxBrush(Palette(MvPaletteEntry::AccentColourLight)));
            m_dc.DrawRectangle(band.x, ruler.y, band.width, ruler.height);
        }
        m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
        m_dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour3)));
        m_dc.SetFont(m_rulerFont);
        m_dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour5));
        for (const auto& [x, label] : m_in.grid)
        {
            // DrawLine() leaves out its end point, hence the 1 added to reach the ruler's last row
            // of pixels.
            m_dc.DrawLine(x, ruler.y, x, ruler.GetBottom() + 1);
            if (TextMayMeet(label.size(), x + 1, ruler.y + 1))
                m_dc.DrawText(wxString::FromUTF8(label.c_str()), x + 1, ruler.y + 1);
        }
        Unclip();
    }

    void PropertiesStrip()
    {
        const wxRect strip = Rect(m_regions.propertiesStrip);
        if (!Meets(strip))
            return;
        Clip(strip);
        const wxColour face = Palette(MvPaletteEntry::UIFaceColour);
        m_dc.SetPen(wxPen(face));
        m_dc.SetBrush(wxBrush(face));
        m_dc.DrawRectangle(strip);
        m_dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour)));
        m_dc.DrawLine(strip.x, strip.y, strip.GetRight() + 1, strip.y);
        Unclip();
    }

    void TrackArea()
    {
        const wxRect track = Rect(m_regions.trackArea);
        if (track.height <= 0 || !Meets(track))
            return;
        // The scroll bar's strip is cut from the clip only; the rows are still drawn at the full
        // width of the track.
        Clip(wxRect(track.x, track.y, std::max(0, track.width - m_regions.scrollBarStrip.width), track.height));
        // The rows' names and ids in the ruler's font, also when the ruler
        // is not being painted.
        m_dc.SetFont(m_rulerFont);
        // The bars looked at are those across the columns being painted.
        const int fromX = std::max(track.x, m_area.x);
        // Both ends are inclusive columns, and they are also limited to the track, so an area
        // reaching over the name column or the window's edge asks for no extra bars.
        const int toX = std::min(track.GetRight(), m_area.GetRight());
        const wxColour background = Palette(MvPaletteEntry::BaseColour1);
        m_dc.SetPen(wxPen(background));
        m_dc.SetBrush(wxBrush(background));
        m_dc.DrawRectangle(track);
        std::vector<wxPoint> links;
        // Counts rows across all expanded groups, including those skipped below, so that a row
        // gets the same shade whichever part of the window is repainted.
        int stripe = 0;
        const MvEventTrackModel& model = m_core.GetModel();
        // With a linked event every row has to be walked, as a parent or child may lie in a row
        // outside the area and its line may still cross it.
        const bool linked = LinkedTakeEvent() != nullptr;
        const int line = model.GetLineHeight();
        for (int i = 0; i < model.GetNumGroupRows(); ++i)
        {
            const MvEventGroupRow& group = model.GetGroupRow(i);
            // Group tops are relative to the content: a track at 50, a group top of 120 and a
            // scroll offset of 30 put the header at 140. GroupNames() repeats this sum and must
            // stay in step with it.
            const int y = track.y + model.GetGroupRowTop(i) - m_core.GetScrollOffset();
            m_dc.SetPen(*wxTRANSPARENT_PEN);
            m_dc.SetBrush(wxBrush(Palette(MvPaletteEntry::PrimaryColourDark)));
            m_dc.DrawRectangle(track.x, y, track.width, kMvEventGroupHeaderHeight);
            m_dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour5)));
            m_dc.DrawLine(track.x, y, track.GetRight() + 1, y);
            // A collapsed group shows its header alone; its rows take no height and no stripe.
            if (!group.expanded)
                continue;
            int rowTop = y + kMvEventGroupHeaderHeight;
            for (const MvEventAnimRow& row : group.animRows)
            {
                const int height = row.GetHeight(line);
                // The extra pixel is the border a row shares with the next one. A skipped row must
                // still advance the stripe and rowTop, or the rows below it would change shade and
                // place.
                if (!linked && !Meets(wxRect(track.x, rowTop, track.width, height + 1)))
                {
                    ++stripe;
                    rowTop += height;
                    continue;
                }
                const wxColour base = Palette(MvPaletteEntry::BaseColour2);
                m_dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour5)));
                m_dc.SetBrush(wxBrush(stripe++ % 2 == 0 ? base : Lighter(base)));
                // One pixel taller than the row, so its bottom border falls on the next row's top
                // border and the two show as a single line.
                m_dc.DrawRectangle(track.x, rowTop, track.width, height + 1);
                const wxColour label = Palette(row.anim ? MvPaletteEntry::BaseColour8 : MvPaletteEntry::PrimaryColourLight);
                m_dc.SetTextForeground(label);
                if (TextMayMeet(std::strlen(row.name.GetAsCstr()), track.x + 2, rowTop))
                    m_dc.DrawText(wxString::FromUTF8(row.name.GetAsCstr()), track.x + 2, rowTop);
                // The links join bars wherever they lie; otherwise only the
                // bars in view are looked at.
                if (linked)
                    for (const MvEventBar& bar : row.bars)
                        Bar(bar, row, links);
                else
                {
                    // Refills m_visible with indices into row.bars, so what the previous row left
                    // there is gone.
                    model.BarsMeeting(row, fromX, toX, m_visible);
                    // Nor do the lanes below or above the track area draw.
                    const int shiftY = model.GetViewShiftY();
                    // The laid-out places are from the last full layout; the view shift brings
                    // them to where the bars lie now.
                    std::erase_if(m_visible, [&](uint32_t k) {
                        const MvEventRect& rect = row.bars[k].laidOut.rect;
                        return rect.y + shiftY > track.GetBottom() || rect.Bottom() + shiftY < track.y;
                    });
                    // Must follow the filter above, because the runs remember positions in
                    // m_visible that erasing would move. The bars it draws are marked kThinned and
                    // the loop below passes over them.
                    if (m_in.thinCrowdedBars)
                        ThinCrowdedBars(row);
                    for (uint32_t k : m_visible)
                        if (k != kThinned)
                            Bar(row.bars[k], row, links);
                }
                rowTop += height;
            }
        }
        // The links are drawn once all rows are done, since a later row's background would cover
        // them. Bar() adds points two at a time, a start and an end, and the list is read in the
        // same pairs.
        m_dc.SetPen(wxPen(Palette(MvPaletteEntry::BaseColour5)));
        if (links.size() % 2 == 0)
            for (size_t k = 0; k + 1 < links.size(); k += 2)
                m_dc.DrawLine(links[k], links[k + 1]);
        const MvEventDragMode drag = m_core.GetDragMode();
        if (drag == MvEventDragMode::RubberBand || drag == MvEventDragMode::TimeBand)
        {
            // GTK has no exclusive-or drawing: a plain dotted white frame.
            const MvEventRect band = m_core.GetBandRect();
            m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
            m_dc.SetPen(wxPen(*wxWHITE, 1, wxPENSTYLE_DOT));
            m_dc.DrawRectangle(band.x, band.y, band.width, band.height);
        }
        Unclip();
    }

    BarColours Colours(const MvEventBar& bar, const MvEventBarPlace& place) const
    {
        const int left = place.Left();
        const int right = place.Right();
        // The right end is excluded: a bar from 100 to 112 is lit at 100 to 111, not at 112. Being
        // lit takes precedence over the selection, which then only changes b and c. DrawRun()
        // repeats this test and must agree with it.
        if (m_in.currentTimeX >= 0 && left <= m_in.currentTimeX && m_in.currentTimeX < right)
            return {Palette(bar.selected ? MvPaletteEntry::AccentColourLight : MvPaletteEntry::PrimaryColourMedium),
                    Palette(bar.selected ? MvPaletteEntry::AccentColourMedium : MvPaletteEntry::PrimaryColourDark),
                    Palette(MvPaletteEntry::PrimaryColourVeryDark)};
        if (bar.selected)
            return {Palette(MvPaletteEntry::AccentColourLight), Palette(MvPaletteEntry::AccentColourMedium),
                    Palette(MvPaletteEntry::AccentColourDark)};
        return {Palette(MvPaletteEntry::SecondaryColourMedium), Palette(MvPaletteEntry::SecondaryColourDark),
                Palette(MvPaletteEntry::SecondaryColourVeryDark)};
    }

    // The selected bar of the take view when it is the one take event
    // selected: its parent and children are linked to it.
    const MvEventBar* LinkedTakeEvent() const
    {
        // Bar() casts the returned bar's event to MvEvent, which relies on the event type tested
        // here. Null means no links, and then only bars in view are drawn.
        const auto& selection = m_core.GetModel().GetSelection();
        if (m_core.GetViewMode() == MvEventViewMode::Take && selection.size() == 1 && selection[0].barPointer &&
            selection[0].barPointer->event && selection[0].barPointer->event->GetEventType() == 2)
            return selection[0].barPointer;
        return nullptr;
    }

    // Draws one bar from the back forward: the ranges of its start and end, the blend envelope,
    // the main part, then the selection frame, the persist marker and the id. The id is drawn in
    // the font and text colour TrackArea() set for the row.
    void Bar(const MvEventBar& bar, const MvEventAnimRow& row, std::vector<wxPoint>& links)
    {
        const MvEventBarPlace place = m_core.GetModel().Place(bar);
        const int top = place.rect.y;
        const int bottom = place.rect.Bottom();
        const int mid = (top + bottom) / 2;
        wxColour outline = kBarOutline;
        if (const MvEventBar* chosenBar = LinkedTakeEvent(); chosenBar && bar.event && bar.event->GetEventType() == 2)
        {
            const MvEventBarPlace chosen = m_core.GetModel().Place(*chosenBar);
            const MvEvent& selected = *static_cast<const MvEvent*>(chosenBar->event);
            const MvEvent& self = *static_cast<const MvEvent*>(bar.event);
            // The selected event is this bar's parent: the line goes from the bottom of the
            // selected bar to the top of this one. In the case below this bar is the parent, and
            // the line joins its top to the selected bar's bottom.
            if (selected.GetId() == self.GetParentId())
            {
                outline = kChildOutline;
                links.emplace_back(chosen.maxStartX, chosen.rect.Bottom());
                links.emplace_back(place.maxStartX, top);
            }
            if (self.GetId() == selected.GetParentId())
            {
                outline = kParentOutline;
                links.emplace_back(place.maxStartX, top);
                links.emplace_back(chosen.maxStartX, chosen.rect.Bottom());
            }
        }
        const wxRect track = Rect(m_regions.trackArea);
        // Comes after the links on purpose: a bar scrolled out of view is not drawn, but its end
        // of the line is still needed.
        if (!track.Intersects(Rect(place.rect)))
            return;
        m_dc.SetPen(wxPen(outline));
        const BarColours colours = Colours(bar, place);
        // A range that is a single column gets no band. The start band runs 6 pixels on into the
        // main part: from 100 to 130 it is 36 wide and ends at 135, so no gap shows between them.
        if (place.maxStartX != place.minStartX)
            DrawBanded(m_dc, wxRect(place.minStartX, top, place.maxStartX - place.minStartX + 6, bottom - top),
                       colours);
        if (place.latestEndX != place.earliestEndX)
            DrawBanded(m_dc, wxRect(place.earliestEndX, top, place.latestEndX - place.earliestEndX, bottom - top),
                       colours);
        const wxRect main(place.maxStartX, mid - 5, place.earliestEndX - place.maxStartX + 1, 10);

        bool envelope = false;
        // Without an animation or a way to turn columns into times there is no envelope to work
        // out, and the bar is filled solid.
        if (bar.event && row.anim && m_in.timeAtX &&
            (bar.event->GetBlendInRange().min > 0.0f || bar.event->GetBlendOutRange().min > 0.0f))
        {
            // A selected bar is drawn from its working copy, so the envelope follows an edit
            // before the event itself has changed.
            const MvGenericEvent& e = bar.selected ? static_cast<const MvGenericEvent&>(bar.workingCopy) : *bar.event;
            const double d = e.GetDurationRange().min;
            // A duration scale of about 0 has no envelope: the solid bar.
            if (std::fabs(d) > 1e-6)
            {
                envelope = true;
                const double s = e.GetStartRange().max;
                double bi = e.GetBlendInRange().min;
                double bo = e.GetBlendOutRange().max;
                // The length the bar was laid out with: an animation whose bounds
                // were never found stores 0, which would fade the whole bar out.
                const double end = std::fabs(row.anim->GetEndTime());
                // The weight is worked out in the animation's own time, before the duration scale.
                // Unscaled blends are given in real time and are converted: a blend in of 0.5 with
                // a scale of 2 becomes 0.25, which still lasts 0.5 on the time axis.
                if (m_core.GetViewMode() == MvEventViewMode::Template && e.GetBlendUnscaled())
                    bi /= d, bo /= d;
                // The start and end columns may come in either order, so they are sorted before
                // being cut to the columns being painted. visibleTo is exclusive, hence the 1
                // added to the inclusive right edges.
                const int from = std::min(place.maxStartX, place.earliestEndX);
                const int to = std::max(place.maxStartX, place.earliestEndX);
                const int visibleFrom = std::max(from, std::max(track.x, m_area.x));
                const int visibleTo = std::min(to, std::min(track.GetRight(), m_area.GetRight()) + 1);
                // One picture a bar, column by column: a line per column
                // through the drawing layer would cost a pen each.
                if (visibleTo > visibleFrom)
                {
                    wxImage strip(visibleTo - visibleFrom, 11);
                    for (int x = visibleFrom; x < visibleTo; ++x)
                    {
                        // With s = 2, d = 2, end = 1, bi = 0.25 and bo = 0.5: time 2.25 gives u =
                        // 0.125, halfway through the blend in, so w = 0.5; time 3.5 gives u =
                        // 0.75, halfway through the blend out, so w is 0.5 again. A zero blend
                        // divides nothing and leaves its side at full weight.
                        const double u = (m_in.timeAtX(x) - s) / d;
                        const double wIn = bi == 0.0 ? 1.0 : u / bi;
                        const double wOut = bo <= 0.0 ? 0.0 : (u - (end - bo)) / bo;
                        const double w = SmoothStep(0.0, 1.0, wIn) * SmoothStep(1.0, 0.0, wOut);
                        auto lerp = [w](int a, int b) { return static_cast<unsigned char>(a + (b - a) * w); };
                        strip.SetRGB(wxRect(x - visibleFrom, 0, 1, 11), lerp(colours.d.Red(), colours.b.Red()),
                                     lerp(colours.d.Green(), colours.b.Green()), lerp(colours.d.Blue(), colours.b.Blue()));
                    }
                    m_dc.DrawBitmap(wxBitmap(strip), visibleFrom, top);
                }
            }
        }
        // With an envelope the rectangle is only an outline, as a fill would cover the picture
        // just drawn.
        m_dc.SetBrush(envelope ? *wxTRANSPARENT_BRUSH : wxBrush(colours.b));
        m_dc.SetPen(wxPen(outline, 2));
        m_dc.DrawRectangle(main);
        if (bar.selected)
        {
            m_dc.SetPen(wxPen(Palette(MvPaletteEntry::AccentColourLight)));
            m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
            m_dc.DrawRectangle(main.x - 1, main.y - 1, main.width + 1, main.height + 1);
        }
        if (bar.event && bar.event->GetPersist())
        {
            const wxColour marker = Palette(MvPaletteEntry::BaseColour8);
            m_dc.SetPen(wxPen(marker));
            m_dc.SetBrush(wxBrush(marker));
            // A small triangle pointing right. It sits just inside the earliest end, or for a
            // reversed bar just left of its earliest start.
            const wxPoint corners[] = {{0, 0}, {0, 6}, {4, 3}};
            const wxPoint at =
                bar.reversed ? wxPoint(place.minStartX - 6, top + 1) : wxPoint(place.earliestEndX - 5, top + 1);
            m_dc.DrawPolygon(3, corners, at.x, at.y);
        }
        if (m_core.GetShowIds() && bar.event)
        {
            // In the take view an event of type 2 shows the id of its template rather than its
            // own; the type test also guards the cast.
            const int id = m_core.GetViewMode() == MvEventViewMode::Take && bar.event->GetEventType() == 2
                               ? static_cast<const MvEvent*>(bar.event)->GetTemplateId()
                               : bar.event->GetId();
            m_dc.DrawText(wxString::Format("%d", id), place.maxStartX, top - 4);
        }
    }

    // Zoomed out, events shorter than a pixel are all drawn at the minimum
    // width and a lane holds them edge to edge: such a run of plain bars is
    // drawn as one picture of its outlines and fills, not a rectangle a
    // bar. The picture differs only where the pen rounds the corners that
    // no neighbour covers (square here).
    void ThinCrowdedBars(const MvEventAnimRow& row)
    {
        // Without times there is no telling how long a pixel is, and a run's picture has no room
        // for ids, so in both cases every bar is left to Bar().
        if (!m_in.timeAtX || m_core.GetShowIds())
            return;
        const wxRect track = Rect(m_regions.trackArea);
        // The time one pixel covers, measured at the track's left edge; the absolute value keeps
        // it a length whichever way the axis runs.
        const double pixel = std::fabs(double(m_in.timeAtX(track.x + 1)) - double(m_in.timeAtX(track.x)));
        // The same two colours Colours() gives as b to an unselected bar, plain and lit, fetched
        // once here for DrawRun().
        m_plainFill = Palette(MvPaletteEntry::SecondaryColourMedium);
        m_litFill = Palette(MvPaletteEntry::PrimaryColourMedium);
        m_runBars.clear();
        for (size_t i = 0; i < m_visible.size(); ++i)
        {
            const MvEventBar& bar = row.bars[m_visible[i]];
            if (!IsPlainAndShorterThan(bar, row, pixel))
                continue;
            // The last field is the position in m_visible, not the index in row.bars, because
            // DrawRun() marks the entry there as drawn.
            m_runBars.push_back({bar.lane, bar.laidOut.maxStartX + m_core.GetModel().GetViewShiftX(),
                                 bar.laidOut.rect.y + m_core.GetModel().GetViewShiftY(), i});
        }
        SortByLaneAndX();
        size_t begin = 0;
        // Goes one step past the last bar so that the final run is closed too. Bars of one lane at
        // 100, 110, 122 and 140 are 10, 12 and 18 apart: the first three make a run, and the last,
        // alone, is left to Bar().
        for (size_t end = 1; end <= m_runBars.size(); ++end)
        {
            // Outlines reach a pixel left of a bar: 12 apart they still meet.
            const bool meets = end < m_runBars.size() && m_runBars[end].lane == m_runBars[end - 1].lane &&
                               m_runBars[end].x - m_runBars[end - 1].x <= kMvEventMinimumBarWidth + 2;
            if (meets)
                continue;
            if (end - begin >= 2)
                DrawRun(begin, end);
            begin = end;
        }
    }

    // Counted into their lanes, each lane's bars keep the row's order, which
    // is mostly their order in x already. Bars of one lane never share an x.
    void SortByLaneAndX()
    {
        int lanes = 0;
        for (const RunBar& bar : m_runBars)
            lanes = std::max(lanes, bar.lane + 1);
        // A counting sort: each count is stored one place up, and summing makes it the lane's
        // first position. Lanes 0, 0 and 2 count as 0, 2, 0, 1 and sum to 0, 2, 2, 3, so lane 1 is
        // the empty range from 2 to 2.
        m_laneStarts.assign(static_cast<size_t>(lanes) + 1, 0);
        for (const RunBar& bar : m_runBars)
            ++m_laneStarts[static_cast<size_t>(bar.lane) + 1];
        for (size_t lane = 1; lane < m_laneStarts.size(); ++lane)
            m_laneStarts[lane] += m_laneStarts[lane - 1];
        m_sorted.resize(m_runBars.size());
        // A copy to advance while placing, since the starts themselves are needed again below to
        // bound each lane.
        std::vector<size_t> next(m_laneStarts.begin(), m_laneStarts.end() - 1);
        for (const RunBar& bar : m_runBars)
            m_sorted[next[static_cast<size_t>(bar.lane)]++] = bar;
        const auto byX = [](const RunBar& a, const RunBar& b) { return a.x < b.x; };
        for (size_t lane = 0; lane + 1 < m_laneStarts.size(); ++lane)
        {
            const auto from = m_sorted.begin() + static_cast<std::ptrdiff_t>(m_laneStarts[lane]);
            const auto to = m_sorted.begin() + static_cast<std::ptrdiff_t>(m_laneStarts[lane + 1]);
            if (!std::is_sorted(from, to, byX))
                std::sort(from, to, byX);
        }
        m_runBars.swap(m_sorted);
    }

    // True only for a bar the run's picture can show exactly: no selection, ranges, marker or
    // envelope, and at the minimum width. The pixel test then tells a bar widened to that width
    // from one that really is that long.
    static bool IsPlainAndShorterThan(const MvEventBar& bar, const MvEventAnimRow& row, double pixel)
    {
        // The bar's own fields first: they are at hand, the event is not.
        const MvEventBarPlace& p = bar.laidOut;
        if (!bar.event || bar.selected || bar.reversed || p.maxStartX != p.minStartX ||
            p.latestEndX != p.earliestEndX || p.earliestEndX - p.maxStartX != kMvEventMinimumBarWidth ||
            bar.event->GetPersist())
            return false;
        // Blends count only with an animation, because Bar() draws an envelope only then.
        if (row.anim && (bar.event->GetBlendInRange().min > 0.0f || bar.event->GetBlendOutRange().min > 0.0f))
            return false;
        // The duration is a scale of the animation's length: an end of 0.5 with scales 0.02 to
        // 0.04 lasts 0.01 to 0.02, shorter than a pixel of 0.03. Without an animation the length
        // is taken as 1.
        const double end = row.anim ? row.anim->GetEndTime() : 1.0;
        const MvRange duration = bar.event->GetDurationRange();
        return std::fabs(end * duration.min) < pixel && std::fabs(end * duration.max) < pixel;
    }

    // A run of bars of one lane, [begin, end) of m_runBars, as the 2-pixel
    // pen of Bar() draws each: a 12 by 11 outline around an 8 by 7 fill.
    void DrawRun(size_t begin, size_t end)
    {
        constexpr int kHeight = 11;
        // Bars at 100, 110 and 122 give a left of 99 and a width of 34. The last bar must have the
        // largest x, which SortByLaneAndX() sees to; otherwise the fills below would run past the
        // picture's end.
        const int left = m_runBars[begin].x - 1;
        const int width = m_runBars[end - 1].x + kMvEventMinimumBarWidth + 1 - left;
        // The false leaves the pixels uninitialised, so each of the 11 rows has to be written
        // below: 2 to 8 from the middle row, and 0, 1, 9 and 10 as outline.
        wxImage strip(width, kHeight, false);
        unsigned char* rgb = strip.GetData();
        const auto fillSpan = [](unsigned char* at, int pixels, const wxColour& colour) {
            const unsigned char r = colour.Red(), g = colour.Green(), b = colour.Blue();
            for (int k = 0; k < pixels; ++k, at += 3)
                at[0] = r, at[1] = g, at[2] = b;
        };
        // Two rows of outline, seven of fills between outlines, two of outline.
        const size_t rowBytes = 3 * static_cast<size_t>(width);
        unsigned char* middle = rgb + 2 * rowBytes;
        fillSpan(middle, width, kBarOutline);
        for (size_t r = begin; r < end; ++r)
        {
            // Bars of runs are never selected: lit by the current time or plain (Colours()).
            const int x = m_runBars[r].x;
            const bool lit = m_in.currentTimeX >= 0 && x <= m_in.currentTimeX &&
                             m_in.currentTimeX < x + kMvEventMinimumBarWidth;
            fillSpan(middle + 3 * (x + 1 - left), kMvEventMinimumBarWidth - 2, lit ? m_litFill : m_plainFill);
            // Keeps TrackArea() from drawing this bar a second time. The entry is overwritten, not
            // erased, so the positions held by the other runs stay valid.
            m_visible[m_runBars[r].visible] = kThinned;
        }
        for (int y = 3; y < kHeight - 2; ++y)
            std::memcpy(rgb + y * rowBytes, middle, rowBytes);
        fillSpan(rgb, width, kBarOutline);
        for (int y : {1, kHeight - 2, kHeight - 1})
            std::memcpy(rgb + y * rowBytes, rgb, rowBytes);
        // Through the drawing context the picture is made into its surface
        // once; a bitmap would go through a second copy at each draw.
        const int top = m_runBars[begin].y - 1;
        if (wxGraphicsContext* context = m_dc.GetGraphicsContext())
            context->DrawBitmap(context->CreateBitmapFromImage(strip), left, top, width, kHeight);
        else
            m_dc.DrawBitmap(wxBitmap(strip), left, top);
    }

    void GroupNames()
    {
        const wxRect track = Rect(m_regions.trackArea);
        if (track.height <= 0 || !Meets(track))
            return;
        Clip(track);
        m_dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        const MvEventTrackModel& model = m_core.GetModel();
        for (int i = 0; i < model.GetNumGroupRows(); ++i)
        {
            const MvEventGroupRow& group = model.GetGroupRow(i);
            const int y = track.y + model.GetGroupRowTop(i) - m_core.GetScrollOffset();
            // A group that was not found keeps its header and name, in dark red.
            m_dc.SetTextForeground(group.found ? Palette(MvPaletteEntry::BaseColour9) : kMissingGroupColour);
            if (TextMayMeet(std::strlen(group.name.GetAsCstr()), track.x + 16, y + 2))
                m_dc.DrawText(wxString::FromUTF8(group.name.GetAsCstr()), track.x + 16, y + 2);
        }
        Unclip();
    }

    void CurrentTime()
    {
        const wxRect track = Rect(m_regions.trackArea);
        const wxRect ruler = Rect(m_regions.timeRuler);
        // A dotted line costs its whole length, however little of it shows.
        if (m_in.currentTimeX >= 0 && Meets(wxRect(m_in.currentTimeX, ruler.y, 1, ruler.height + track.height)))
        {
            Clip(wxRect(ruler.x, ruler.y, ruler.width, ruler.height + track.height));
            MvDrawCurrentTimeLine(m_dc, wxRect(ruler.x, ruler.y, ruler.width, ruler.height + track.height),
                                  m_in.currentTimeX);
            Unclip();
        }
        // Drawn under the area's clip alone, so each update rectangle contributes the piece of the
        // frame that crosses it.
        if (m_in.focused && track.height > 0)
        {
            m_dc.SetPen(wxPen(MvStudioOptions::GetFocusedWidgetColour()));
            m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
            m_dc.DrawRectangle(track);
        }
    }

    // A bar that may join a run: its lane, main x and top, and where it is
    // in m_visible.
    struct RunBar
    {
        int lane, x, y;
        size_t visible;
    };
    // The largest 32-bit value, standing in m_visible in place of an index; it must be tested
    // before the entry is used to reach into row.bars.
    static constexpr uint32_t kThinned = UINT32_MAX;

    wxDC& m_dc;
    const MvEventPaintInput& m_in;
    const MvEventEditorCore& m_core;
    const MvEventRegions& m_regions;
    const wxRect m_area;
    const wxFont& m_rulerFont;
    // The bars of the row being drawn that lie in view, in row order.
    std::vector<uint32_t> m_visible;
    // Working lists, cleared or resized for each row but kept as members so their memory is reused
    // from row to row.
    std::vector<RunBar> m_runBars, m_sorted;
    std::vector<size_t> m_laneStarts;
    wxColour m_plainFill, m_litFill;
};

}  // namespace

void MvPaintEventEditor(wxDC& dc, const MvEventPaintInput& input)
{
    // Checked before any Painter is made, as its constructor reads through the core.
    if (!input.core)
        return;
    // Looked for among the installed faces once a paint, not once a part.
    const wxFont rulerFont = MvFontOrFallback("Lucida Sans Unicode", 8);
    // No update rectangles means the whole client area is painted; the loop below then has nothing
    // to do.
    if (input.update.empty())
        Painter(dc, input, input.client, rulerFont).Paint();
    for (const wxRect& area : input.update)
        Painter(dc, input, area, rulerFont).Paint();
}

MV_NAMESPACE_END
