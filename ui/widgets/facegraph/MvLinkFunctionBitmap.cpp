/*
 * Paints a link function's curve into a bitmap of the asked size, with each column filled between
 * the zero line and the curve in a ramp colour. Missing parameters and unset y bounds are settled
 * first, since the pixel mapping that follows depends on them. The fill comes next, then the
 * curve, then either the grid, strips and titles or the plain axes and name, each drawn over what
 * came before. Values and pixels are converted by the curve arithmetic, and the ramp and overlay
 * colours come from the studio options.
 */
#include "ui/widgets/facegraph/MvLinkFunctionBitmap.h"

#include <vector>

#include <wx/dcmemory.h>

#include "app/MvStudioOptions.h"
#include "runtime/actor/MvLinkFn.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/widgets/facegraph/MvLinkFunctionCurveMath.h"

MV_NAMESPACE_BEGIN

namespace {

// The alpha of the wxColour is dropped; only the three colour channels are passed on.
MvRgbaColour Rgba(const wxColour& colour)
{
    return MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
}

wxColour Ramp(float minimum, float value, float maximum)
{
    const MvRgbaColour c =
        MvRampColour(minimum, value, maximum, Rgba(MvStudioOptions::GetMinValueColour()),
                     Rgba(MvStudioOptions::GetZeroValueColour()), Rgba(MvStudioOptions::GetMaxValueColour()));
    return wxColour(c.red, c.green, c.blue);
}

int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

void MvDrawShadowedText(wxDC& dc, const wxString& text, int x, int y, double angle, const wxColour& colour)
{
    auto draw = [&](int at, int down, const wxColour& c) {
        dc.SetTextForeground(c);
        if (angle == 0.0)
            dc.DrawText(text, at, down);
        else
            dc.DrawRotatedText(text, at, down, angle);
    };
    // The shadow goes first so that the text covers it. Black text gets none, as the two would run
    // together.
    if (colour != *wxBLACK)
        draw(x + 1, y + 1, *wxBLACK);
    draw(x, y, colour);
}

wxBitmap MvCreateLinkFunctionBitmap(int type, const float* parameters, unsigned parameterCount, const wxSize& size,
                                    float xMin, float xMax, const wxColour& background, float yMin, float yMax,
                                    bool detailed, const wxColour& gridColour, const wxColour& curveColour,
                                    const wxColour& labelColour, const wxString& xTitle, const wxString& yTitle,
                                    wxRect* plotRect)
{
    float p[4];
    // After this p holds four values however many were given, so the evaluation can read all of
    // them.
    MvLinkFnDisplayParameters(parameters, parameterCount, p);
    const int width = size.GetWidth() > 0 ? size.GetWidth() : 1;
    const int height = size.GetHeight() > 0 ? size.GetHeight() : 1;
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    // Margins and labels need room: a detailed request for 249 by 300 pixels comes out as a
    // thumbnail.
    if (detailed && (width < 250 || height < 100))
        detailed = false;

    const wxRect full(0, 0, width, height);
    wxRect r = full;
    // A margin of 12 on each side: 300 by 200 leaves a plot of 276 by 176 at 12, 12, whose last
    // column is 287.
    if (detailed)
        r = wxRect(12, 12, width - 24, height - 24);
    if (plotRect)
        *plotRect = r;
    const MvRect plot{r.x, r.y, r.width, r.height};
    dc.SetFont(MvFontOrFallback("Lucida Sans Unicode", 8));

    // The exact comparison works because the marker is a power of two, which a float holds
    // exactly. Just the unset bound is replaced; a given one stays.
    if (yMin == kMvUnsetRangeBound || yMax == kMvUnsetRangeBound)
    {
        float low = 3.4028235e38f;
        float high = 1.1754944e-38f;
        for (int c = r.x; c <= r.GetRight(); ++c)
        {
            const float y = MvEvaluateLinkFnForDisplay(type, MvGraphPixelToX(c, plot, xMin, xMax), p);
            low = y < low ? y : low;
            high = y > high ? y : high;
        }
        if (yMin == kMvUnsetRangeBound)
            yMin = low;
        if (yMax == kMvUnsetRangeBound)
            yMax = high;
    }
    // Either may lie outside the plot when the range does not include 0.
    const int zeroColumn = MvGraphXToPixel(0.0f, plot, xMin, xMax);
    const int zeroRow = MvGraphYToPixel(0.0f, plot, yMin, yMax);

    std::vector<wxPoint> points;
    points.reserve(static_cast<size_t>(r.width > 0 ? r.width : 0));
    // The bounds may come in falling order, so the clamp below uses a sorted pair while the
    // mapping keeps the given order.
    const float low = yMin < yMax ? yMin : yMax;
    const float high = yMin < yMax ? yMax : yMin;
    for (int c = r.x; c <= r.GetRight(); ++c)
    {
        float y = MvEvaluateLinkFnForDisplay(type, MvGraphPixelToX(c, plot, xMin, xMax), p);
        y = y < low ? low : (y > high ? high : y);
        const int row = Clamp(MvGraphYToPixel(y, plot, yMin, yMax), r.y, r.GetBottom());
        // With y from 1 to 3 in a plot of rows 12 to 187, zero maps to row 275 and is held at 187,
        // so the fill starts at the bottom edge.
        const int zero = Clamp(zeroRow, r.y, r.GetBottom());
        dc.SetPen(wxPen(Ramp(yMin, y, yMax), 1, wxPENSTYLE_SOLID));
        dc.DrawLine(c, zero, c, row);
        points.emplace_back(c, row);
    }
    // Drawn after the fill so that the curve stays on top. A polyline needs at least two points.
    dc.SetPen(wxPen(curveColour, 1, wxPENSTYLE_SOLID));
    if (points.size() > 1)
        dc.DrawLines(static_cast<int>(points.size()), points.data());

    if (detailed)
    {
        dc.SetPen(wxPen(gridColour, 1, wxPENSTYLE_SOLID));
        std::string format;
        for (double v : MvGridLineValues(yMin, yMax, r.height, format))
        {
            const int row = MvGraphYToPixel(static_cast<float>(v), plot, yMin, yMax);
            dc.DrawLine(r.x, row, r.GetRight(), row);
            const wxString label(MvFormatGridLabel(format, v));
            const int length = dc.GetTextExtent(label).GetWidth();
            // The label is turned by -90 degrees and runs downwards, so it starts half its length
            // above its line. Near the top it starts at the line, near the bottom it ends there:
            // with length 20, row 15 and the plot's top at 12, it starts at 15.
            int start = row - length / 2;
            if (row - length < r.y)
                start = row;
            if (row + length > r.GetBottom())
                start = row - length;
            MvDrawShadowedText(dc, label, full.GetRight() + 2, start, -90.0, labelColour);
        }
        for (double v : MvGridLineValues(xMin, xMax, r.width, format))
        {
            const int column = MvGraphXToPixel(static_cast<float>(v), plot, xMin, xMax);
            dc.DrawLine(column, r.GetBottom(), column, r.y);
            const wxString label(MvFormatGridLabel(format, v));
            const int labelWidth = dc.GetTextExtent(label).GetWidth();
            int start = column - labelWidth / 2;
            if (column - labelWidth < r.x)
                start = column;
            if (column + labelWidth > r.GetRight())
                start = column - labelWidth;
            MvDrawShadowedText(dc, label, start, full.y, 0.0, labelColour);
        }
        // The strip below the plot shows the ramp colour of each x value, with a black column at
        // either end.
        for (int c = r.x; c <= r.GetRight(); ++c)
        {
            if (c == r.x || c == r.GetRight())
                dc.SetPen(*wxBLACK_PEN);
            else
                dc.SetPen(wxPen(Ramp(xMin, MvGraphPixelToX(c, plot, xMin, xMax), xMax), 1, wxPENSTYLE_SOLID));
            dc.DrawLine(c, r.GetBottom(), c, full.GetBottom());
        }
        // The strip to the left does the same for the y values, row by row.
        for (int row = r.y; row <= r.GetBottom(); ++row)
        {
            if (row == r.y || row == r.GetBottom())
                dc.SetPen(*wxBLACK_PEN);
            else
                dc.SetPen(wxPen(Ramp(yMin, MvGraphPixelToY(row, plot, yMin, yMax), yMax), 1, wxPENSTYLE_SOLID));
            dc.DrawLine(full.x, row, r.x, row);
        }
        dc.SetPen(*wxBLACK_PEN);
        // The frame must not fill its inside, or it would cover the finished curve.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r);
        const wxColour overlay = MvStudioOptions::GetOverlayColour();
        const int xTitleWidth = dc.GetTextExtent(xTitle).GetWidth();
        MvDrawShadowedText(dc, xTitle, full.width / 2 - xTitleWidth / 2, full.GetBottom() - 12, 0.0, overlay);
        const int yTitleWidth = dc.GetTextExtent(yTitle).GetWidth();
        // At 90 degrees the text runs upwards, so it starts below the middle: in a height of 200,
        // a title 40 long runs from 120 up to 80.
        MvDrawShadowedText(dc, yTitle, full.x, full.height / 2 + yTitleWidth / 2, 90.0, overlay);
    }
    else
    {
        dc.SetPen(wxPen(gridColour, 1, wxPENSTYLE_DOT));
        dc.DrawLine(zeroColumn, r.GetBottom(), zeroColumn, r.y);
        dc.DrawLine(r.GetRight(), zeroRow, r.x, zeroRow);
        dc.SetTextForeground(MvStudioOptions::GetOverlayColour());
        const MvLinkFn* function = MvLinkFn::FindLinkFnByType(type);
        // A type without a registered function still gets a bitmap, with this text as its name.
        dc.DrawText(function ? wxString::FromUTF8(function->GetNameAsCstr()) : wxString("Unknown Link Function!"), 3, 0);
    }
    // The bitmap is released from the DC before it is returned, since one still selected cannot be
    // relied on elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

MV_NAMESPACE_END
