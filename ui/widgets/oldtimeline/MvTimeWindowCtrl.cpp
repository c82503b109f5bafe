/*
 * Paints the time-window bar and turns mouse events into calls on m_model, which holds the ranges,
 * the part rectangles and the drag state. OnMouse deals with focus and capture, then HandleMouse
 * updates the model, starts fades and asks for a repaint; a drag that changes the window is also
 * passed to the parent row. The part colours live in m_fader under fixed names that Create,
 * NamesOf and PaintTo must spell alike. Create has to succeed before painting or fading, because
 * m_fader is null until then.
 */
#include "ui/widgets/oldtimeline/MvTimeWindowCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "app/MvStudioOptions.h"
#include "session/MvTimeManager.h"
#include "ui/controls/MvColourFaderRedux.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/oldtimeline/MvTimeWindowContainer.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvTimeWindowCtrl, wxWindow);

namespace {

using Part = MvTimeWindowBarModel::Part;

wxColour Palette(MvPaletteEntry entry)
{
    return MvPaletteColour(entry);
}

wxRect ToRect(const MvRect& rect)
{
    return wxRect(rect.x, rect.y, rect.width, rect.height);
}

struct FadeNames
{
    const char* light;
    const char* dark;
};

// The default case serves the body, and would also serve Part::None, so callers should pass a real
// part. The returned pointers are to string literals and stay valid.
FadeNames NamesOf(Part part)
{
    switch (part)
    {
    case Part::LeftHandle:
        return {"leftLight", "leftDark"};
    case Part::RightHandle:
        return {"rightLight", "rightDark"};
    default:
        return {"bodyLight", "bodyDark"};
    }
}

}  // namespace

MvTimeWindowCtrl::MvTimeWindowCtrl() = default;

MvTimeWindowCtrl::MvTimeWindowCtrl(wxWindow* parent)
{
    Create(parent);
}

MvTimeWindowCtrl::~MvTimeWindowCtrl() = default;

bool MvTimeWindowCtrl::Create(wxWindow* parent)
{
    // With this style the toolkit does not erase the background before a paint event, so PaintTo
    // has to cover the whole client area itself; its first fill does that.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, kId, wxDefaultPosition, wxSize(50, 22), wxBORDER_NONE, "panel"))
        return false;
    m_fader = std::make_unique<MvColourFaderRedux>(this);
    // The starting colours are the same ones Fade goes back to when the pointer leaves. Change
    // them in both places, or a part will look different after its first hover.
    for (const char* name : {"leftLight", "bodyLight", "rightLight"})
        m_fader->AddColour(name, Palette(MvPaletteEntry::BaseColour3));
    for (const char* name : {"leftDark", "bodyDark", "rightDark"})
        m_fader->AddColour(name, Palette(MvPaletteEntry::BaseColour2));
    m_fader->AddColour("barLight", Palette(MvPaletteEntry::PrimaryColourMedium));
    m_fader->AddColour("barDark", Palette(MvPaletteEntry::PrimaryColourVeryDark));
    Bind(wxEVT_PAINT, &MvTimeWindowCtrl::OnPaint, this);
    // One handler takes all the mouse events. The middle and right buttons and the wheel match no
    // button branch in HandleMouse, and since OnMouse does not skip events they stop at this
    // window.
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
          wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
          wxEVT_MOUSEWHEEL})
        Bind(type, &MvTimeWindowCtrl::OnMouse, this);
    // When the toolkit takes the capture away, the button release may never arrive here, so the
    // drag is ended now. wxWidgets also requires a window that captures the mouse to handle this
    // event.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_model.Release();
        Refresh(false);
    });
    return true;
}

void MvTimeWindowCtrl::SetAnimRange(float min, float max)
{
    m_model.SetAnimRange(min, max);
    Refresh(false);
}

// Like SetAnimRange, this repaints but does not call the parent. Only a drag in HandleMouse does,
// so a range set by the owner is not reported back to it.
void MvTimeWindowCtrl::SetWindowRange(float min, float max)
{
    m_model.SetWindowRange(min, max);
    Refresh(false);
}

// Draws back to front: background, body, bar, handles, outlines, arrows, drag labels, then the
// side edges. The model gets the current client size first, before its rectangles are read. Taking
// a plain wxDC lets it draw outside a paint event too.
void MvTimeWindowCtrl::PaintTo(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const wxRect r(size);
    m_model.SetClientRect({0, 0, size.x, size.y});
    MvFillRectangle(dc, r, Palette(MvPaletteEntry::UIFaceColour));
    dc.GradientFillLinear(wxRect(r.x, r.y, r.width, 3), Palette(MvPaletteEntry::UIShadowColour),
                          Palette(MvPaletteEntry::UIFaceColour), wxSOUTH);
    // GetBottom() is the last row inside the rectangle, so the strip covers the bottom four rows:
    // at height 22 it starts at 18 and ends at 21.
    dc.GradientFillLinear(wxRect(r.x, r.GetBottom() - 3, r.width, 4), Palette(MvPaletteEntry::UIFaceColour),
                          Palette(MvPaletteEntry::UIHighlightColour), wxSOUTH);
    if (m_model.HasWindow())
    {
        const wxRect body = ToRect(m_model.GetBodyRect());
        const wxRect bar = ToRect(m_model.GetBarRect());
        const wxRect left = ToRect(m_model.GetLeftHandleRect());
        const wxRect right = ToRect(m_model.GetRightHandleRect());
        const wxColour face = Palette(MvPaletteEntry::UIFaceColour);
        MvDrawGradientEdges(dc, body, m_fader->GetColour("bodyLight"), face, m_fader->GetColour("bodyDark"), 5, 5,
                            wxVERTICAL);
        MvDrawGradientEdges(dc, bar, m_fader->GetColour("barLight"), Palette(MvPaletteEntry::PrimaryColourDark),
                            m_fader->GetColour("barDark"), 2, 4, wxVERTICAL);
        MvDrawGradientEdges(dc, left, m_fader->GetColour("leftLight"), face, m_fader->GetColour("leftDark"), 5, 5,
                            wxVERTICAL);
        MvDrawGradientEdges(dc, right, m_fader->GetColour("rightLight"), face, m_fader->GetColour("rightDark"), 5, 5,
                            wxVERTICAL);

        const wxPen shadow(Palette(MvPaletteEntry::UIShadowColour));
        const wxPen highlight(Palette(MvPaletteEntry::UIHighlightColour));
        dc.SetPen(shadow);
        // DrawLine leaves out its end point, hence the extra pixel here and in the lines below.
        // The bottom line runs right to left, so its extra pixel is a minus one.
        dc.DrawLine(left.GetRight(), left.GetTop(), left.GetRight(), left.GetBottom() + 1);
        dc.DrawLine(right.GetLeft(), right.GetTop(), right.GetLeft(), right.GetBottom() + 1);
        dc.SetPen(highlight);
        dc.DrawLine(left.GetLeft(), left.GetTop(), left.GetLeft(), left.GetBottom() + 1);
        dc.DrawLine(left.GetLeft(), left.GetTop(), right.GetRight() + 1, right.GetTop());
        // The shadow lines come after the highlights, so they win the pixels shared at the top
        // right and bottom left corners.
        dc.SetPen(shadow);
        dc.DrawLine(right.GetRight(), right.GetTop(), right.GetRight(), right.GetBottom() + 1);
        dc.DrawLine(right.GetRight(), right.GetBottom(), left.GetLeft() - 1, left.GetBottom());

        // The points are relative to the offset. Hovering switches the arrow colours at once,
        // while the handle behind it fades.
        const auto arrow = [&](const wxPoint points[3], const wxPoint& offset, Part part) {
            const bool hovered = m_model.IsHovered(part);
            dc.SetPen(wxPen(Palette(hovered ? MvPaletteEntry::PrimaryColourMedium : MvPaletteEntry::BaseColour5)));
            dc.SetBrush(wxBrush(Palette(hovered ? MvPaletteEntry::PrimaryColourLight : MvPaletteEntry::BaseColour8)));
            dc.DrawPolygon(3, points, offset.x, offset.y, wxODDEVEN_RULE);
        };
        const wxPoint leftArrow[3] = {{8, 0}, {8, 8}, {4, 4}};
        const wxPoint rightArrow[3] = {{0, 0}, {0, 8}, {4, 4}};
        arrow(leftArrow, wxPoint(left.x + 1, left.y + 4), Part::LeftHandle);
        arrow(rightArrow, wxPoint(right.x + 6, right.y + 4), Part::RightHandle);

        if (m_model.GetDragMode() != Part::None)
        {
            const int format = MvStudioOptions::GetTimelineGridFormat();
            dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
            dc.SetTextForeground(Palette(MvPaletteEntry::BaseColour9));
            const wxString minText = wxString::FromUTF8(MvTimeManager::FormatTime(m_model.GetWindowMin(), format).GetData());
            const wxString maxText = wxString::FromUTF8(MvTimeManager::FormatTime(m_model.GetWindowMax(), format).GetData());
            const wxSize minSize = dc.GetTextExtent(minText);
            const int minX = body.x + 1;
            // The minimum is drawn only if it fits in the body, and the maximum only if it then
            // clears the minimum. With both texts 40 wide and a body at x 10 that is 100 wide,
            // minX is 11 and maxX is 68, past 51, so both show. At width 60, maxX is 28 and only
            // the minimum shows.
            if (body.GetRight() >= minX + minSize.x)
            {
                dc.DrawText(minText, minX, body.y + 1);
                const int maxX = body.GetRight() - dc.GetTextExtent(maxText).x - 1;
                if (maxX >= minX + minSize.x)
                    dc.DrawText(maxText, maxX, body.y + 1);
            }
        }
    }
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIShadowColour)));
    dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom() + 1);
    dc.SetPen(wxPen(Palette(MvPaletteEntry::UIHighlightColour)));
    dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom() + 1);
}

void MvTimeWindowCtrl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

// Entering fades quickly and leaving slowly. The bar has no hover part of its own, so its two
// colours follow the body.
void MvTimeWindowCtrl::Fade(Part part, bool entered)
{
    const FadeNames names = NamesOf(part);
    const int ms = entered ? 100 : 400;
    m_fader->FadeColour(names.light, Palette(entered ? MvPaletteEntry::BaseColour4 : MvPaletteEntry::BaseColour3), ms);
    m_fader->FadeColour(names.dark, Palette(entered ? MvPaletteEntry::BaseColour1 : MvPaletteEntry::BaseColour2), ms);
    if (part == Part::Body)
    {
        m_fader->FadeColour("barLight",
                            Palette(entered ? MvPaletteEntry::PrimaryColourLight : MvPaletteEntry::PrimaryColourMedium), ms);
        m_fader->FadeColour("barDark",
                            Palette(entered ? MvPaletteEntry::PrimaryColourMedium : MvPaletteEntry::PrimaryColourVeryDark),
                            ms);
    }
}

// Does no capturing itself, so it can be called with a made-up event. The client size is handed
// over each time because an event can come after a resize but before the next paint.
void MvTimeWindowCtrl::HandleMouse(const wxMouseEvent& event)
{
    const wxSize size = GetClientSize();
    m_model.SetClientRect({0, 0, size.x, size.y});
    if (event.LeftDown())
    {
        if (m_model.Press(event.GetX(), event.GetY()))
            Refresh(false);
    }
    else if (event.LeftUp())
    {
        m_model.Release();
        Refresh(false);
    }
    else if (event.Dragging())
    {
        if (m_model.DragTo(event.GetX()))
        {
            Refresh(false);
            // Under any other kind of parent the bar still moves, but nobody is told.
            if (auto* container = dynamic_cast<MvTimeWindowContainer*>(GetParent()))
                container->OnTimeWindowDragged(m_model.GetWindowMin(), m_model.GetWindowMax());
        }
    }
    else if (event.Moving())
    {
        // HoverAt returns only the parts whose hover state changed, so a fade is not restarted on
        // every move within one part.
        const auto changes = m_model.HoverAt(event.GetX(), event.GetY());
        for (const MvTimeWindowBarModel::HoverChange& change : changes)
            Fade(change.part, change.entered);
        if (!changes.empty())
            Refresh(false);
    }
    else if (event.Leaving())
    {
        m_model.Leave();
        // Fades out all three parts without asking which was hovered, so none stays lit once the
        // pointer is outside.
        for (Part part : {Part::LeftHandle, Part::RightHandle, Part::Body})
            Fade(part, false);
        Refresh(false);
    }
    // Stored after the branches, so DragTo runs before this event's position replaces the last
    // one.
    m_model.SetLastMouseX(event.GetX());
}

// Capture is taken before the press is handled, so a drag keeps getting events outside the window.
// The HasCapture tests matter: wxWidgets asserts on capturing twice or on releasing a capture that
// is not held.
void MvTimeWindowCtrl::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        SetFocus();
        if (!HasCapture())
            CaptureMouse();
    }
    if (event.LeftUp() && HasCapture())
        ReleaseMouse();
    HandleMouse(event);
}

MV_NAMESPACE_END
