/*
 * Paints fills, gradients, toolbar faces and the current-time line on a caller's DC, and mixes
 * colours. Nothing is kept between calls; pixels that must outlast one sit in the caller's
 * MvSavedColumn. Routines that set both pen and brush build a PenAndBrushKeeper first, then call
 * helpers that change the DC and restore nothing themselves. To move a marker, save the column,
 * draw over it, and restore it before saving the next.
 */
#include "ui/controls/MvDrawingHelpers.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "ui/controls/MvControlNumerics.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace
{

// Restores the DC's pen and brush when it goes.
class PenAndBrushKeeper
{
public:
    // Copies both, since the DC's getters return references to what the next SetPen or SetBrush
    // overwrites. Build it before the first change, or the changed pen is what comes back.
    explicit PenAndBrushKeeper(wxDC& dc) : m_dc(dc), m_pen(dc.GetPen()), m_brush(dc.GetBrush()) {}
    ~PenAndBrushKeeper()
    {
        m_dc.SetPen(m_pen);
        m_dc.SetBrush(m_brush);
    }
    PenAndBrushKeeper(const PenAndBrushKeeper&) = delete;
    PenAndBrushKeeper& operator=(const PenAndBrushKeeper&) = delete;

private:
    wxDC& m_dc;
    wxPen m_pen;
    wxBrush m_brush;
};

void DrawShadowLine(wxDC& dc, const wxPoint& from, const wxPoint& to)
{
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIToolbarShadowColour)));
    dc.DrawLine(from, to);
}

// With a visible pen, DrawRectangle would edge the box in that pen's colour.
void FillWithoutPen(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

}  // namespace

void MvFillRectangle(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    PenAndBrushKeeper keep(dc);
    FillWithoutPen(dc, rect, colour);
}

void MvDrawCurrentTimeLine(wxDC& dc, const wxRect& rect, int x)
{
    // The toolkit's dotted pen makes dots two pixels long, each pixel 7/8
    // covered, four pixels apart (a last lone pixel 3/4). The same pixels
    // go in as one box filled from a repeating dot: a dashed stroke with
    // round ends cost more than all the rest of a time change.
    constexpr int kPeriod = 4;
    constexpr int kDotLength = 2;
    constexpr int kDotCover = 223;
    constexpr int kLoneCover = 192;
    const wxColour colour = MvPaletteColour(MvPaletteEntry::CurrentTime);
    const auto covered = [&colour](int cover) {
        return wxColour(colour.Red(), colour.Green(), colour.Blue(), colour.Alpha() * cover / 255);
    };
    // Both edges are inclusive. last is the row where the final period starts, and lone means just
    // one row of it fits. With top 0 and bottom 8, last is 8 and lone is true: dots cover rows 0-1
    // and 4-5, then row 8 alone. With bottom 9, last is still 8 but rows 8-9 form a full dot.
    const int top = rect.GetTop();
    const int bottom = rect.GetBottom();
    const int last = bottom - (bottom - top) % kPeriod;
    const bool lone = last == bottom;
    PenAndBrushKeeper keep(dc);
    dc.SetPen(*wxTRANSPARENT_PEN);
    wxGraphicsContext* graphics = dc.GetGraphicsContext();
    cairo_t* context = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
    if (context)
    {
        const wxColour dot = covered(kDotCover);
        cairo_surface_t* period = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, kPeriod);
        cairo_surface_flush(period);
        unsigned char* pixels = cairo_image_surface_get_data(period);
        const int stride = cairo_image_surface_get_stride(period);
        const uint32_t alpha = dot.Alpha();
        // CAIRO_FORMAT_ARGB32 holds native-endian words whose colour channels are already
        // multiplied by alpha; the + 127 rounds to nearest. At alpha 223 a channel of 255 is
        // stored as 223 and one of 100 as 87.
        const auto premultiplied = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
        const uint32_t on = alpha << 24 | premultiplied(dot.Red()) << 16 | premultiplied(dot.Green()) << 8 |
                            premultiplied(dot.Blue());
        for (int y = 0; y < kPeriod; ++y)
            *reinterpret_cast<uint32_t*>(pixels + y * stride) = y < kDotLength ? on : 0;
        cairo_surface_mark_dirty(period);
        cairo_pattern_t* dots = cairo_pattern_create_for_surface(period);
        cairo_pattern_set_extend(dots, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(dots, CAIRO_FILTER_NEAREST);
        cairo_matrix_t place;
        // A pattern matrix maps user space to the pattern, so the shift is negative: pixel (x,
        // top) reads row 0 of the dot, wherever the line starts.
        cairo_matrix_init_translate(&place, -x, -top);
        cairo_pattern_set_matrix(dots, &place);
        cairo_save(context);
        cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
        cairo_set_source(context, dots);
        // A lone last row is left out here, because it gets its own lighter cover below and would
        // otherwise be blended twice.
        cairo_rectangle(context, x, top, 1, (lone ? last : bottom + 1) - top);
        cairo_fill(context);
        cairo_restore(context);
        cairo_pattern_destroy(dots);
        cairo_surface_destroy(period);
    }
    else
    {
        dc.SetBrush(wxBrush(covered(kDotCover)));
        for (int y = top; y <= bottom; y += kPeriod)
            if (!(lone && y == last))
                dc.DrawRectangle(x, y, 1, std::min(kDotLength, bottom - y + 1));
    }
    if (lone)
    {
        dc.SetBrush(wxBrush(covered(kLoneCover)));
        dc.DrawRectangle(x, last, 1, 1);
    }
}

void MvSavePixelColumn(wxDC& dc, const wxRect& rect, int x, MvSavedColumn& saved)
{
    saved.x = x;
    saved.y = rect.GetTop();
    wxMemoryDC column(saved.bitmap);
    column.Blit(0, 0, 1, rect.GetHeight(), &dc, x, rect.GetTop());
    column.SelectObject(wxNullBitmap);
}

void MvRestorePixelColumn(wxDC& dc, const MvSavedColumn& saved)
{
    wxMemoryDC column(const_cast<wxBitmap&>(saved.bitmap));
    // The height comes from the bitmap, as MvSavedColumn keeps none.
    dc.Blit(saved.x, saved.y, 1, saved.bitmap.GetHeight(), &column, 0, 0);
    column.SelectObject(wxNullBitmap);
}

void MvDrawGradientEdges(wxDC& dc, const wxRect& rect, const wxColour& startColour, const wxColour& middleColour,
                         const wxColour& endColour, int startSize, int endSize, int orientation)
{
    if (endSize == -1)
        endSize = startSize;
    PenAndBrushKeeper keep(dc);
    FillWithoutPen(dc, rect, middleColour);
    if (orientation == wxVERTICAL)
    {
        dc.GradientFillLinear(wxRect(rect.GetLeft(), rect.GetTop(), rect.GetWidth(), startSize), startColour,
                              middleColour, wxDOWN);
        // The bottom edge is inclusive, hence the extra pixel: over rows 0 to 99 with an end size
        // of 10 the band covers 89 to 99. Drawn after the start band, it wins where the two
        // overlap.
        dc.GradientFillLinear(wxRect(rect.GetLeft(), rect.GetBottom() - endSize, rect.GetWidth(), endSize + 1),
                              middleColour, endColour, wxDOWN);
    }
    else if (orientation == wxHORIZONTAL)
    {
        dc.GradientFillLinear(wxRect(rect.GetLeft(), rect.GetTop(), startSize, rect.GetHeight()), startColour,
                              middleColour, wxRIGHT);
        dc.GradientFillLinear(wxRect(rect.GetRight() - endSize, rect.GetTop(), endSize + 1, rect.GetHeight()),
                              middleColour, endColour, wxRIGHT);
    }
}

void MvFillToolbarFace(wxDC& dc, const wxRect& rect)
{
    const wxColour& face = MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour);
    // Equal end colours make the gradient a flat fill that needs no pen or brush set.
    dc.GradientFillLinear(rect, face, face, wxUP);
}

void MvDrawToolbarStrip(wxDC& dc, const wxRect& rect)
{
    const wxColour& face = MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour);
    dc.GradientFillLinear(rect, face, face, wxDOWN);
    const wxPen pen = dc.GetPen();
    DrawShadowLine(dc, rect.GetBottomLeft(), rect.GetBottomRight());
    dc.SetPen(pen);
}

void MvDrawToolbarBackground(wxDC& dc, const wxRect& rect)
{
    PenAndBrushKeeper keep(dc);
    FillWithoutPen(dc, rect, MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour));
    DrawShadowLine(dc, rect.GetBottomLeft(), rect.GetBottomRight());
}

void MvDrawSideToolbarBackground(wxDC& dc, const wxRect& rect)
{
    PenAndBrushKeeper keep(dc);
    FillWithoutPen(dc, rect, MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour));
    DrawShadowLine(dc, rect.GetTopRight(), rect.GetBottomRight());
}

double MvBlendColourChannel(double foreground, double background, double alpha)
{
    return MvControls::MvClamp(0.0, background + (foreground - background) * alpha, 255.0);
}

wxColour MvStepColour(const wxColour& colour, int step)
{
    // Returning early also keeps the colour's alpha; the other steps come out opaque.
    if (step == 100)
        return colour;
    step = MvControls::MvClamp(0, step, 200);
    // alpha becomes the share of the original colour that remains, over black below 100 and over
    // white above. Step 50 gives 0.5 over black, so a channel of 200 becomes 100; step 150 gives
    // 0.5 over white, so 200 becomes 227.5, cut to 227.
    double alpha = (step - 100) / 100.0;
    double background = 0.0;
    if (step <= 100)
        alpha = 1.0 + alpha;
    else
    {
        background = 255.0;
        alpha = 1.0 - alpha;
    }
    auto channel = [&](unsigned char value) {
        return static_cast<unsigned char>(static_cast<int>(MvBlendColourChannel(value, background, alpha)));
    };
    return wxColour(channel(colour.Red()), channel(colour.Green()), channel(colour.Blue()), 255);
}

MV_NAMESPACE_END
