// The main timeline's drawing: the picture in a fixed order of steps, the
// current time over it, and the back buffer that keeps both.

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

#include "app/MvStudioOptions.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvTimeFormat.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvPaintDamage.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/timeline/MvNewTimelineWidget.h"

// Draws the timeline through two bitmaps of the client area's size: m_scene holds the picture
// without the current time, m_back the same picture with the marker on top. RenderBackBuffer
// redraws both when the scene is dirty or the size has changed. A move of the current time takes a
// cheaper path: MoveCurrentTime copies the old marker's pixels back from m_scene and draws the new
// marker, so m_markerRect must match the marker that m_back shows. OnPaint copies the damaged
// parts of m_back to the window, while PaintTo draws the whole picture straight into a given DC.
MV_NAMESPACE_BEGIN

namespace {

const wxColour& Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

wxRect ToWx(const MvRect& r)
{
    return wxRect(r.x, r.y, r.width, r.height);
}

// The arrow is five columns by nine rows with its corner at (x, y), drawn with the DC's current
// pen and brush, so callers set both first.
void DrawArrow(wxDC& dc, bool left, int x, int y)
{
    const wxPoint leftArrow[] = {wxPoint(4, 0), wxPoint(4, 8), wxPoint(0, 4)};
    const wxPoint rightArrow[] = {wxPoint(0, 0), wxPoint(0, 8), wxPoint(4, 4)};
    dc.DrawPolygon(3, left ? leftArrow : rightArrow, x, y);
}

void VerticalLine(wxDC& dc, int x, const MvRect& over)
{
    // DrawLine leaves out its end point: a strip at y 14 with height 15 gets rows 14 to 28.
    dc.DrawLine(x, over.y, x, over.y + over.height);
}

// One-pixel lines over the strip at increasing columns: each run of
// neighbouring columns is filled at once, the same pixels as line by line
// at a fraction of the calls on a dense curve.
void FillColumns(wxDC& dc, const std::vector<int32_t>& columns, const MvRect& over, const wxColour& colour)
{
    size_t i = 0;
    while (i < columns.size())
    {
        // Finds the end of the run that starts at i: columns 3, 4, 5, 9 give one rectangle at 3 of
        // width 3 and one at 9 of width 1.
        size_t end = i + 1;
        while (end < columns.size() && columns[end] == columns[end - 1] + 1)
            ++end;
        MvFillRectangle(dc, wxRect(columns[i], over.y, columns[end - 1] - columns[i] + 1, over.height), colour);
        i = end;
    }
}

}  // namespace

// An empty rectangle means that there is no marker to draw, restore or refresh; the callers rely
// on this instead of testing the time themselves.
wxRect MvNewTimelineWidget::CurrentTimeRect() const
{
    const MvRange& visible = m_model.GetVisible();
    const float time = m_model.GetCurrentTime();
    const float next = m_model.GetNextFrameTime();
    if (!m_model.IsVisibleSet() || MvIsUnset(time))
        return wxRect();
    // The last case is a view zoomed in to less than one frame: with a frame from 1.0 to 1.25 and
    // a view from 1.1 to 1.2 neither end is visible, yet the block fills the view.
    const bool shown = (time >= visible.min && time <= visible.max) || (next >= visible.min && next <= visible.max) ||
                       (visible.min >= time && next >= visible.max);
    if (!shown)
        return wxRect();
    const MvRect& main = m_layout.Main();
    const int x = MvNewTimelineLayout::XAt(time, main, visible);
    int width = 2;
    // In the frame format the marker covers the whole frame: with 0 to 4 seconds over 800 pixels,
    // a time of 1 and a next frame at 1.25 sit at 200 and 250, so the width is 50. In other
    // formats, or on a narrow frame, it stays at 2.
    if (MvStudioOptions::GetTimelineGridFormat() == TF_Frames && !MvIsUnset(next))
        width = std::max(2, MvNewTimelineLayout::XAt(next, main, visible) - x);
    // Far-off times saturate: keep the block's arithmetic inside the area.
    const long left = std::max<long>(x, main.x - 1);
    const long right = std::min<long>(static_cast<long>(x) + width, static_cast<long>(main.x) + main.width + 1);
    if (right <= left)
        return wxRect();
    // The limits above allow one pixel beyond either side; the intersection trims it, so the
    // marker stays within the main area.
    return wxRect(static_cast<int>(left), main.y, static_cast<int>(right - left), main.height)
        .Intersect(ToWx(main));
}

void MvNewTimelineWidget::PaintCurrentTime(wxDC& dc, const wxRect& marker)
{
    if (marker.IsEmpty())
        return;
    MvFillRectangle(dc, marker, Palette(MvPaletteEntry::CurrentTime));
}

// Uses the marks and the handle rectangle that PaintScene worked out, so it gives the right result
// only after PaintScene has run for the present state. It is called again whenever the marker has
// been drawn across the handle.
void MvNewTimelineWidget::PaintKeyHandle(wxDC& dc)
{
    if (!m_marks.SelectedKeyShown())
        return;
    const wxRect handle = ToWx(m_layout.KeyHandle());
    MvDrawGradientEdges(dc, handle, m_fader->GetColour(MvName("FN_TranslateTop")),
                        Palette(MvPaletteEntry::UIFaceColour), m_fader->GetColour(MvName("FN_TranslateBottom")), 5, 5,
                        wxVERTICAL);
    const wxColour glyph = m_fader->GetColour(MvName("FN_TranslateGlyph"));
    dc.SetPen(wxPen(glyph));
    dc.SetBrush(wxBrush(glyph));
    DrawArrow(dc, true, handle.GetLeft() + 2, handle.GetTop() + 2);
    // For a handle at x 110 and 20 wide, GetRight is 129: the arrows take columns 112 to 116 and
    // 122 to 126.
    DrawArrow(dc, false, handle.GetRight() - 7, handle.GetTop() + 2);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour)));
    dc.DrawLine(handle.GetLeft(), handle.GetTop(), handle.GetLeft(), handle.GetBottom() + 1);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour)));
    dc.DrawLine(handle.GetRight(), handle.GetTop(), handle.GetRight(), handle.GetBottom() + 1);
}

void MvNewTimelineWidget::PaintRangeRow(wxDC& dc)
{
    MvFillRectangle(dc, ToWx(m_layout.RangeRow()), Palette(MvPaletteEntry::UIFaceColour));
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIBorderColour)));
    dc.SetBrush(wxBrush(Palette(m_anim ? MvPaletteEntry::UIWorkspaceColour : MvPaletteEntry::UIFaceColour)));
    dc.DrawRectangle(ToWx(m_layout.RangeBar()));
    // Without an animation or a known range there is nothing to map onto the bar, so the row ends
    // as an empty bar without window or handles.
    if (!m_anim || !m_model.IsVisibleSet() || !m_model.IsExtentSet())
        return;
    const wxRect window = ToWx(m_layout.BarWindow());
    MvFillRectangle(dc, window, Palette(MvPaletteEntry::PrimaryColourDark));
    const int32_t mode = m_mouse.GetMode();
    // The times are shown only in the modes from TMM_LeftHandle to TMM_RightHandle. The test
    // depends on the order of the enumerators: a mode inserted between the two would show them as
    // well.
    if (mode >= TMM_LeftHandle && mode <= TMM_RightHandle)
    {
        const int format = MvStudioOptions::GetTimelineGridFormat();
        const wxString minText =
            wxString::FromUTF8(MvTimeManager::FormatTime(m_model.GetVisible().min, format).GetData());
        const wxString maxText =
            wxString::FromUTF8(MvTimeManager::FormatTime(m_model.GetVisible().max, format).GetData());
        const wxSize minSize = dc.GetTextExtent(minText);
        const wxSize maxSize = dc.GetTextExtent(maxText);
        dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour9));
        const int minX = window.GetLeft() + 1;
        if (window.GetRight() >= minX + minSize.GetWidth())
            dc.DrawText(minText, minX, window.GetTop() + 1);
        const int maxX = window.GetRight() - maxSize.GetWidth() - 1;
        // The upper time also needs its own width free at the left, where the lower one stands. In
        // a window from 254 to 349 with texts 40 wide, maxX is 308 and the limit 295, so it is
        // drawn.
        if (maxX >= minX + maxSize.GetWidth())
            dc.DrawText(maxText, maxX, window.GetTop() + 1);
    }
    const struct
    {
        const MvRect& rect;
        bool left;
        bool over;
    } handles[] = {{m_layout.LeftHandle(), true, m_mouse.IsOverLeftHandle()},
                   {m_layout.RightHandle(), false, m_mouse.IsOverRightHandle()}};
    for (const auto& handle : handles)
    {
        const wxRect r = ToWx(handle.rect);
        MvFillRectangle(dc, r, Palette(MvPaletteEntry::PrimaryColourVeryDark));
        dc.SetPen(wxPen(Palette(MvPaletteEntry::UIBorderColour)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r);
        dc.SetPen(wxPen(Palette(handle.over ? MvPaletteEntry::PrimaryColourLight : MvPaletteEntry::BaseColour5)));
        dc.SetBrush(wxBrush(Palette(handle.over ? MvPaletteEntry::PrimaryColourLight : MvPaletteEntry::BaseColour8)));
        // The offsets mirror the arrows in a handle 14 wide: the left one takes columns 4 to 8,
        // the right one 5 to 9.
        DrawArrow(dc, handle.left, r.GetLeft() + (handle.left ? 4 : 5), r.GetTop() + 4);
    }
}

// Does more than draw: it collects the key marks anew, lays the key handle and reports the
// findings to m_mouse. Later steps cover earlier ones, so their order is part of the picture.
void MvNewTimelineWidget::PaintScene(wxDC& dc)
{
    const MvRect& mainRect = m_layout.Main();
    const wxRect main = ToWx(mainRect);
    const MvRange& visible = m_model.GetVisible();
    const bool visibleSet = m_model.IsVisibleSet();

    // 1. Prepare.
    dc.SetFont(m_labelFont);
    // Step 6 may be skipped, while the handle and the findings for m_mouse are read either way;
    // the reset keeps the last picture's keys out of them.
    m_marks.Clear();
    m_layout.BeginKeyHandle();
    m_layout.FinishKeyHandle();

    // 2. Background: the whole window, which a floating frame may make
    // taller than the rows.
    dc.SetBackground(wxBrush(Palette(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour)));
    dc.SetBrush(wxBrush(Palette(visibleSet ? MvPaletteEntry::UIShadowColour : MvPaletteEntry::UIFaceColour)));
    dc.DrawRectangle(main);

    // 3. Preview block.
    const MvPreviewAnimationSettings& preview = m_model.GetPreviewSettings();
    const float frameRate = m_anim ? m_anim->GetFrameRate() : 24.0f;
    const float length = m_model.PreviewDrawLength(frameRate);
    const MvRect& strip = m_layout.PreviewStrip();
    if (m_model.IsPreviewShown() && visibleSet)
    {
        const int x0 = MvNewTimelineLayout::XAt(preview.GetStart(), mainRect, visible);
        // A looping preview fills the strip to its right edge whatever its length; step 8 then
        // marks the repeats.
        const int x1 = preview.GetLoop() ? MvRight(strip)
                                         : MvNewTimelineLayout::XAt(preview.GetStart() + length, mainRect, visible);
        dc.SetPen(wxPen(Palette(MvPaletteEntry::PrimaryColourMedium)));
        dc.SetBrush(wxBrush(Palette(MvPaletteEntry::PrimaryColourDark)));
        // Positions far outside the view are cut to one pixel beyond the area before drawing: -1
        // and 800 for an area 800 wide at 0. A block wholly outside ends with right <= left and is
        // not drawn.
        const int left = std::max(std::min(x0, x1), main.GetLeft() - 1);
        const int right = std::min(std::max(x0, x1), main.GetRight() + 1);
        if (right > left)
            dc.DrawRectangle(left, strip.y, right - left, strip.height);
    }

    // 4. Rubber band.
    if (m_mouse.GetMode() == TMM_RubberBand && visibleSet && !MvIsUnset(m_mouse.GetBandStart()))
    {
        const int a = MvNewTimelineLayout::XAt(m_mouse.GetBandStart(), mainRect, visible);
        const int b = MvNewTimelineLayout::XAt(m_mouse.GetBandEnd(), mainRect, visible);
        dc.SetPen(wxPen(Palette(MvPaletteEntry::AccentColourLight)));
        dc.SetBrush(wxBrush(Palette(MvPaletteEntry::AccentColourLight)));
        const MvRect& keys = m_layout.KeyStrip();
        // The band may be dragged either way, and the extra pixel takes in the end column: ends at
        // 140 and 100 give x 100 and width 41, and a band without length is still one column wide.
        dc.DrawRectangle(std::min(a, b), keys.y, std::abs(b - a) + 1, keys.height);
    }

    // 5. Borders.
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour)));
    dc.DrawLine(main.GetLeft(), main.GetTop(), main.GetLeft(), main.GetBottom() + 1);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour)));
    dc.DrawLine(main.GetRight(), main.GetTop(), main.GetRight(), main.GetBottom() + 1);
    dc.DrawLine(main.GetLeft(), main.GetBottom(), main.GetRight() + 1, main.GetBottom());

    // 6. Keys of the selected curves.
    if (m_anim && visibleSet)
    {
        // Collect also widens the key handle in m_layout around the selected keys, so it has to
        // come before PaintKeyHandle in step 10.
        m_marks.Collect(*m_anim, m_controller, m_curves, visible, m_layout.KeyStrip(), m_layout);
        const MvRect& keys = m_layout.KeyStrip();
        const wxPen selectedPen(Palette(MvPaletteEntry::BaseColour6));
        for (size_t c = 0; c < m_marks.CurveCount(); ++c)
        {
            const MvTimelineCurveMarks& curve = m_marks.Curves()[c];
            FillColumns(dc, curve.keys, keys, wxColour(curve.colour.red, curve.colour.green, curve.colour.blue));
            if (curve.selected.empty())
                continue;
            dc.SetPen(selectedPen);
            for (int32_t x : curve.selected)
            {
                // A selected key keeps its own colour and gets a line on either side: a key at
                // column 50 is framed by 49 and 51.
                VerticalLine(dc, x - 1, keys);
                VerticalLine(dc, x + 1, keys);
            }
        }
    }
    // Stands outside the condition above, so m_mouse is also told when no keys were collected.
    m_mouse.SetPaintFindings(m_marks.SelectedKeyShown(), m_marks.AllOwnedByAnalysis(), !m_curves.IsEmpty());

    // 7. Grid.
    const bool scrubbing = m_mouse.GetMode() == TMM_Scrub;
    dc.SetPen(wxPen(Palette(scrubbing ? MvPaletteEntry::BaseColour8 : MvPaletteEntry::BaseColour3)));
    dc.SetTextForeground(Palette(scrubbing ? MvPaletteEntry::BaseColour9 : MvPaletteEntry::BaseColour5));
    const MvRect& ruler = m_layout.Ruler();
    for (uint32_t i = 0; i < m_grid.Length(); ++i)
    {
        const MvTimeGridLine& line = m_grid[i];
        if (!visibleSet || line.time < visible.min || line.time > visible.max)
            continue;
        VerticalLine(dc, line.x, ruler);
        dc.DrawText(wxString::FromUTF8(line.label.GetData()), line.x + 1, ruler.y);
    }

    // 8. Loop marks of a looping preview.
    if (m_model.IsPreviewShown() && preview.GetLoop() && visibleSet)
    {
        // The array is static because wxPen keeps a pointer to the dashes rather than a copy.
        static const wxDash dashes[] = {1, 2};
        wxPen dashed(Palette(MvPaletteEntry::AccentColourLight), 1, wxPENSTYLE_USER_DASH);
        dashed.SetDashes(2, dashes);
        dc.SetPen(dashed);
        std::vector<float> marks;
        MvNewTimelineModel::PreviewLoopMarks(preview.GetStart(), length, visible, marks);
        for (float t : marks)
        {
            const int x = MvNewTimelineLayout::XAt(t, mainRect, visible);
            dc.DrawLine(x, strip.y + 2, x, MvBottom(strip) - 1 + 1);
        }
    }

    // 9, the current time, is drawn over this picture by the back buffer.

    // 10. Key-drag handle.
    PaintKeyHandle(dc);

    // 11. Range row; 12. controls row (the controls paint themselves).
    PaintRangeRow(dc);
    MvFillRectangle(dc, ToWx(m_layout.ControlsRow()), Palette(MvPaletteEntry::UIFaceColour));
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void MvNewTimelineWidget::PaintTo(wxDC& dc)
{
    PaintScene(dc);
    const wxRect marker = CurrentTimeRect();
    PaintCurrentTime(dc, marker);
    // The handle belongs on top of the current time, but the scene drew it before the marker, so
    // an overlap calls for drawing it again.
    if (marker.Intersects(ToWx(m_layout.KeyHandle())))
        PaintKeyHandle(dc);
}

void MvNewTimelineWidget::RenderBackBuffer()
{
    const wxSize size = GetClientSize();
    // A window without area keeps its old bitmaps and its dirty flag, so the picture is made once
    // there is a size again.
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return;
    // Both bitmaps are created together at one size, so testing m_scene is enough. Fresh bitmaps
    // hold no picture yet, hence the dirty flag.
    if (!m_scene.IsOk() || m_scene.GetSize() != size)
    {
        m_scene.Create(size);
        m_back.Create(size);
        m_sceneDirty = true;
    }
    if (!m_sceneDirty)
        return;
    ++m_fullRenders;
    wxMemoryDC scene(m_scene);
    PaintScene(scene);
    wxMemoryDC back(m_back);
    back.Blit(0, 0, size.GetWidth(), size.GetHeight(), &scene, 0, 0);
    m_markerRect = CurrentTimeRect();
    // The marker goes into m_back only; m_scene has to stay without it, or MoveCurrentTime would
    // restore an old marker.
    PaintCurrentTime(back, m_markerRect);
    if (m_markerRect.Intersects(ToWx(m_layout.KeyHandle())))
        PaintKeyHandle(back);
    m_sceneDirty = false;
}

void MvNewTimelineWidget::MoveCurrentTime()
{
    const wxRect next = CurrentTimeRect();
    if (m_sceneDirty || !m_back.IsOk())
    {
        // The next full render draws the time where it is now.
        Invalidate(ToWx(m_layout.Main()));
        return;
    }
    // Small steps often land on the same pixels: at 200 pixels a second, 0.001 seconds is a fifth
    // of a pixel.
    if (next == m_markerRect)
        return;
    const wxRect previous = m_markerRect;
    {
        // The enclosing block ends both DCs early, because a bitmap can be selected into only one
        // DC at a time.
        wxMemoryDC scene(m_scene);
        wxMemoryDC back(m_back);
        // Restoring comes before drawing, as the two rectangles may overlap; the other way round
        // would wipe part of the new marker. A handle under the old marker comes back with the
        // scene's pixels.
        if (!previous.IsEmpty())
            back.Blit(previous.x, previous.y, previous.width, previous.height, &scene, previous.x, previous.y);
        PaintCurrentTime(back, next);
        // The handle lies over the current time.
        if (next.Intersects(ToWx(m_layout.KeyHandle())))
            PaintKeyHandle(back);
    }
    m_markerRect = next;
    if (!previous.IsEmpty())
        Invalidate(previous);
    if (!next.IsEmpty())
        Invalidate(next);
}

void MvNewTimelineWidget::Invalidate(const wxRect& rect)
{
    if (rect.IsEmpty())
        return;
    m_pendingRefresh.push_back(rect);
    // No background erase is asked for, since OnPaint covers the damaged area from m_back.
    RefreshRect(rect, false);
}

// Brings the bitmaps up to date without painting the window, and hands over the rectangles
// invalidated since the last flush or paint. The caller's list is replaced, not extended; with a
// null pointer the rectangles are just dropped.
void MvNewTimelineWidget::FlushBackBuffer(std::vector<wxRect>* refreshed)
{
    RenderBackBuffer();
    if (refreshed)
        *refreshed = m_pendingRefresh;
    m_pendingRefresh.clear();
}

void MvNewTimelineWidget::OnPaint(wxPaintEvent&)
{
    // The paint DC has to be created even if nothing gets drawn, so it precedes the early return;
    // on Windows the area would otherwise stay invalid and paint events would keep coming.
    wxPaintDC dc(this);
    RenderBackBuffer();
    m_pendingRefresh.clear();
    if (!m_back.IsOk())
        return;
    wxMemoryDC back(m_back);
    for (wxRegionIterator area(MvPaintDamage(*this)); area; ++area)
    {
        const wxRect r = area.GetRect();
        dc.Blit(r.x, r.y, r.width, r.height, &back, r.x, r.y);
    }
}

MV_NAMESPACE_END
