#include "ui/widgets/phonemebar/MvPhonemeBarPainter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"
#include "ui/widgets/phonemebar/MvPhonemeSymbols.h"

MV_NAMESPACE_BEGIN

namespace {

wxString Wide(const MvWString& text) { return wxString::FromUTF8(MvWideToUtf8(text).GetData()); }

wxRect ClientRect(const MvPhonemeBarEditor& editor)
{
    const MvRect client = editor.GetClientRect();
    return wxRect(client.x, client.y, client.width, client.height);
}

wxRect Own(const MvPhonemeBarBox& box)
{
    return wxRect(wxPoint(box.x0, box.y0), wxPoint(box.x1, box.y1));
}

// Zoomed out, many boxes share a column: one that a box drawn soon after it
// covers whole (each box paints every pixel of its rectangle) is not seen.
bool IsCoveredLater(const std::vector<MvPhonemeBarBox>& boxes, size_t k)
{
    constexpr size_t kLookAhead = 4;
    const MvPhonemeBarBox& box = boxes[k];
    if (box.x1 < box.x0 || box.y1 < box.y0)
        return false;
    const wxRect own = Own(box);
    for (size_t j = k + 1; j < boxes.size() && j <= k + kLookAhead; ++j)
        if (boxes[j].x1 >= boxes[j].x0 && boxes[j].y1 >= boxes[j].y0 && Own(boxes[j]).Contains(own))
            return true;
    return false;
}

// A box's ends are times placed in pixels and may lie at the ends of the
// int range: its width is taken in 64 bits.
int64_t Span(const MvPhonemeBarBox& box) { return int64_t{box.x1} - box.x0; }

// Two columns or fewer: the frame covers the whole box (its fill and label
// cannot show), so it is drawn as one fill of the frame's colour.
bool IsAllFrame(const MvPhonemeBarBox& box) { return Span(box) <= 1 && box.x1 >= box.x0 && box.y1 >= box.y0; }

wxColour FrameColour() { return MvPaletteColour(MvPaletteEntry::BaseColour2); }

void FillFrameColour(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(FrameColour()));
    dc.DrawRectangle(rect);
}

}  // namespace

const wxFont& MvPhonemeBarPainter::LabelFont(int points)
{
    auto found = m_fonts.find(points);
    if (found == m_fonts.end())
        found = m_fonts.emplace(points, MvUnicodeFont(points, wxFONTWEIGHT_BOLD)).first;
    return found->second;
}

void MvPhonemeBarPainter::DrawLabelledBox(wxDC& dc, const wxPoint& topLeft, const wxPoint& bottomRight,
                                          const MvPhonemeBoxColours& colours, const wxString& label,
                                          int windowHeight)
{
    const wxRect rect(topLeft, bottomRight);
    // Flat colours (the user's table) need no bands: one fill, the same
    // pixels, far fewer calls on a zoomed-out bar. The pen and brush are
    // set for each box and left as they are: a pen or brush set costs
    // the toolkit a new one each time.
    if (colours.top == colours.middle && colours.bottom == colours.middle)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(colours.middle));
        dc.DrawRectangle(rect);
    }
    else
        MvDrawGradientEdges(dc, rect, colours.top, colours.middle, colours.bottom, 6, -1, wxVERTICAL);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(FrameColour(), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);

    const int points = MvPhonemeLabelPointSize(windowHeight, rect.width, label.length());
    if (points == 0)
        return;
    dc.SetFont(LabelFont(points));
    const wxSize extent = LabelExtent(dc, label, points);
    const int width = extent.x;
    const int height = extent.y;
    const int centreX = (rect.GetLeft() + rect.GetRight()) / 2;
    const int centreY = (rect.GetTop() + rect.GetBottom()) / 2;
    // A box drawn again only in a line's column mostly leaves its label
    // out of the clip: laying the text out cost more than the box. A
    // glyph's edge may reach a pixel or two past the text's extent.
    constexpr int kGlyphOverhang = 2;
    const wxRect text = wxRect(centreX - width / 2, centreY - height / 2, width, height).Inflate(kGlyphOverhang);
    wxRect clip;
    if (dc.GetClippingBox(clip) && !clip.Intersects(text))
        return;
    dc.SetTextForeground(MvPhonemeLabelColour(colours.middle));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(label, centreX - width / 2, centreY - height / 2);
}

wxSize MvPhonemeBarPainter::LabelExtent(wxDC& dc, const wxString& label, int points)
{
    // The labels are a few phoneme names and the words of the speech.
    constexpr size_t kMostLabels = 4096;
    const auto key = std::make_pair(points, label);
    const auto found = m_labelExtents.find(key);
    if (found != m_labelExtents.end())
        return found->second;
    if (m_labelExtents.size() >= kMostLabels)
        m_labelExtents.clear();
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(label, &width, &height);
    return m_labelExtents[key] = wxSize(width, height);
}

void MvPhonemeBarPainter::DrawBox(wxDC& dc, const MvPhonemeBarEditor& editor, const MvPhonemeBarBox& box,
                                  int alphabet, int windowHeight)
{
    if (plainNarrowBoxes && IsAllFrame(box))
    {
        FillFrameColour(dc, Own(box));
        return;
    }
    const MvPhonWordList& list = *editor.GetList();
    // No label of one character or more fits a box this narrow.
    const int width = static_cast<int>(std::clamp<int64_t>(Span(box) + 1, 0, std::numeric_limits<int>::max()));
    const bool labelFits = MvPhonemeLabelPointSize(windowHeight, width, 1) > 0;
    if (box.word)
    {
        const MvPhonemeBoxColours colours = MvWordBoxColoursFor(list.IsWordSelected(box.index), box.current,
                                                                editor.GetFlags(), editor.GetColourTable());
        DrawLabelledBox(dc, wxPoint(box.x0, box.y0), wxPoint(box.x1, box.y1), colours,
                        labelFits ? Wide(list.GetWordText(box.index)) : wxString(), windowHeight);
        return;
    }
    MvPhonemeBoxState state;
    state.phoneme = list.GetPhoneme(box.index);
    state.selected = list.IsPhonemeSelected(box.index);
    state.current = box.current;
    state.atMinimumWhileDragging = editor.IsAtMinimumWhileDragging(box.index);
    state.score = list.GetPhonemeConfidence(box.index);
    const MvPhonemeBoxColours colours = MvPhonemeBoxColoursFor(state, editor.GetFlags(), editor.GetColourTable());
    DrawLabelledBox(dc, wxPoint(box.x0, box.y0), wxPoint(box.x1, box.y1), colours,
                    labelFits ? Wide(MvPhonemeSymbol(state.phoneme, alphabet)) : wxString(), windowHeight);
}

void MvPhonemeBarPainter::DrawFocusFrame(wxDC& dc, const MvPhonemeBarEditor& editor)
{
    if (!editor.HasFocus())
        return;
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(MvStudioOptions::GetFocusedWidgetColour(), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(ClientRect(editor));
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

void MvPhonemeBarPainter::Paint(wxDC& dc, const MvPhonemeBarEditor& editor, int windowHeight)
{
    const wxRect client = ClientRect(editor);
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::BaseColour1), wxBRUSHSTYLE_SOLID));
    dc.Clear();
    if (editor.GetList())
    {
        dc.SetPen(*wxBLACK_PEN);
        const int alphabet = MvStudioOptions::GetPhoneticAlphabet();
        editor.CollectBoxes(m_boxes);
        // Boxes that are all frame, one after another on the same rows,
        // go out as one fill.
        wxRect run;
        for (size_t k = 0; k < m_boxes.size(); ++k)
        {
            const MvPhonemeBarBox& box = m_boxes[k];
            if (skipCoveredBoxes && IsCoveredLater(m_boxes, k))
                continue;
            if (plainNarrowBoxes && IsAllFrame(box))
            {
                const wxRect own = Own(box);
                if (!run.IsEmpty() && own.GetTop() == run.GetTop() && own.GetBottom() == run.GetBottom() &&
                    own.GetLeft() <= run.GetRight() + 1 && own.GetRight() >= run.GetLeft())
                    run.Union(own);
                else
                {
                    if (!run.IsEmpty())
                        FillFrameColour(dc, run);
                    run = own;
                }
                continue;
            }
            if (!run.IsEmpty())
                FillFrameColour(dc, run);
            run = wxRect();
            DrawBox(dc, editor, box, alphabet, windowHeight);
        }
        if (!run.IsEmpty())
            FillFrameColour(dc, run);
        int currentX = 0;
        if (editor.GetCurrentX(currentX))
            MvDrawCurrentTimeLine(dc, client, currentX);
    }
    DrawFocusFrame(dc, editor);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.SetFont(wxNullFont);
}

wxRect MvPhonemeBarPainter::PaintTimeChange(wxDC& dc, const MvPhonemeBarEditor& editor, int oldX, int newX,
                                            int windowHeight)
{
    const wxRect client = ClientRect(editor);
    wxRect touched(oldX, client.GetTop(), 1, client.GetHeight());
    touched.Union(wxRect(newX, client.GetTop(), 1, client.GetHeight()));
    if (!editor.GetList())
        return touched;
    // The old line goes with its column; the boxes over it are drawn again.
    MvFillRectangle(dc, wxRect(oldX, client.GetTop(), 1, client.GetHeight()),
                    MvPaletteColour(MvPaletteEntry::BaseColour1));
    const int alphabet = MvStudioOptions::GetPhoneticAlphabet();
    editor.CollectBoxesUnder(oldX, newX, m_boxes);
    for (const MvPhonemeBarBox& box : m_boxes)
    {
        // A full paint draws the next box later, over the shared column;
        // leaving that column alone gives the same picture.
        wxRect own(wxPoint(box.x0, box.y0), wxPoint(box.sharesRight ? box.x1 - 1 : box.x1, box.y1));
        // A box under both lines keeps its look: only the old line's column
        // of it is drawn again (a drag along a box redrew it whole at each
        // step, its text among it).
        if (box.x0 <= oldX && oldX < box.x1 && box.x0 <= newX && newX < box.x1)
            own.Intersect(wxRect(oldX, own.y, 1, own.height));
        if (own.IsEmpty())
            continue;
        dc.SetClippingRegion(own);
        DrawBox(dc, editor, box, alphabet, windowHeight);
        dc.DestroyClippingRegion();
        touched.Union(own);
    }
    MvDrawCurrentTimeLine(dc, client, newX);
    if (editor.HasFocus())
    {
        DrawFocusFrame(dc, editor);
    }
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.SetFont(wxNullFont);
    return touched.Intersect(client);
}

MV_NAMESPACE_END
