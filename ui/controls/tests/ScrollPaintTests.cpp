// The themed scroll bar and the scrolled window in real windows (under
// xvfb-run): the change event through the toolkit, the repeat timers, the
// scrolled window's steps and bars, and a gallery of both bars in each
// state.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvScrollBar.h"
#include "ui/controls/MvScrolledWindow.h"
#include "ui/controls/MvScrolledWindow2.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// The tests place real controls on the base fixture's panel but call their mouse, repeat and paint
// methods directly, so no result depends on a running event loop or on real input.
class ScrollPaint : public MvPaintTest
{
protected:
    ScrollPaint() : MvPaintTest("scrolling", wxDefaultPosition, wxSize(600, 400)) {}
    // Draws into an image of the window's client size instead of reading the screen, so the window
    // need not have been painted or be uncovered.
    static wxImage Picture(wxWindow& window, const std::function<void(wxDC&)>& paint)
    {
        const wxSize size = window.GetClientSize();
        return MvRenderToImage(size.x, size.y, paint);
    }

};

TEST_F(ScrollPaint, TheChangeEventCarriesOldMinusNewAndReachesTheParent)
{
    MvScrollBar bar(panel, 77, wxPoint(0, 0), wxSize(-1, 200));
    EXPECT_EQ(bar.GetClientSize().x, 16) << "width -1 becomes 16";
    bar.SetScrollbar(10, 10, 100, 10, 1);
    std::vector<std::pair<int, int>> received;
    // Bound on the parent, not on the bar: the event has to travel up by itself and still name the
    // bar as its object.
    panel->Bind(wxEVT_SCROLL_CHANGED, [&](wxScrollEvent& e) {
        // GetInt carries the change here. In the toolkit's own scroll bars the same field holds
        // the new position, so a handler written for those would misread it.
        received.emplace_back(e.GetId(), e.GetInt());
        EXPECT_EQ(e.GetOrientation(), wxVERTICAL);
        EXPECT_EQ(e.GetEventObject(), &bar);
    });
    bar.SetThumbPosition(13);
    // Setting the position it already has must send no second event, which the count of 1 checks.
    bar.SetThumbPosition(13);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::make_pair(77, -3));
    EXPECT_EQ(bar.GetThumbPosition(), 13);
}

TEST_F(ScrollPaint, APressRepeatsUntilTheReleaseAndTheWheelStepsOneLine)
{
    MvScrollBar bar(panel, wxID_ANY, wxPoint(0, 0), wxSize(-1, 200));
    bar.SetScrollbar(0, 10, 100, 10, 2);
    // In a bar 200 pixels high the end button covers y 184 to 199. The press moves one line of 2
    // at once, before any timer runs.
    bar.HandleMouse(MvScrollMouse::LeftDown, wxPoint(8, 195));
    EXPECT_EQ(bar.GetThumbPosition(), 2);
    EXPECT_TRUE(bar.IsRepeating());
    // Called in place of the timer, so the test need not wait. Two repeats take the position from
    // 2 to 6.
    bar.Repeat();
    bar.Repeat();
    EXPECT_EQ(bar.GetThumbPosition(), 6);
    bar.HandleMouse(MvScrollMouse::LeftUp, wxPoint(8, 195));
    EXPECT_FALSE(bar.IsRepeating());
    // The capture taken by the press must be given back on release, or other windows would receive
    // no mouse events.
    EXPECT_FALSE(bar.HasCapture());
    bar.HandleMouse(MvScrollMouse::Other, wxPoint(8, 100), -120);
    EXPECT_EQ(bar.GetThumbPosition(), 8);
}

TEST_F(ScrollPaint, TheScrolledWindowShowsTheBarsItNeedsAndStepsThroughThem)
{
    MvScrolledWindow window(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 111));
    // A horizontal unit is 5 pixels and a vertical one 10; the expected positions below are in
    // pixels, not units.
    window.SetScrollRate(5, 10);
    // 1000 exceeds the height of 111, so the vertical bar appears. It leaves 200 - 16 = 184 pixels
    // of width, enough for 150, so the horizontal one stays hidden.
    window.SetVirtualSize(150, 1000);
    EXPECT_TRUE(window.GetVerticalBar()->IsShown());
    EXPECT_FALSE(window.GetHorizontalBar()->IsShown());
    EXPECT_FALSE(window.GetCorner()->IsShown());
    EXPECT_EQ(window.GetViewRect(), wxRect(0, 0, 184, 111));
    EXPECT_EQ(window.GetVerticalBar()->GetRange(), 1000);
    EXPECT_EQ(window.GetVerticalBar()->GetThumbSize(), 111);

    // A page is whole lines: 111 / 10 is 11, so the step is 110 and not 111.
    window.ScrollPages(0, 1);
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 110);
    window.ScrollLines(0, -2);
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 90);
    window.GetVerticalBar()->SetThumbPosition(80);  // first visible row 8
    // Row 5 lies above the first visible row, 8, so the view moves back 3 rows of 10 pixels, from
    // 80 to 50.
    window.EnsureVisible(-1, 5);
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 50);
    EXPECT_EQ(window.GetHorizontalBar()->GetThumbPosition(), 0) << "a negative unit leaves the axis alone";
    window.ScrollToUnit(-1, 5);
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 50) << "already first";
    // Unlike EnsureVisible, this brings the row to the top of the view: 20 * 10 = 200.
    window.ScrollToUnit(-1, 20);
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 200);
    // The scrolled distance is added to a point in the view: 4 + 200 = 204.
    EXPECT_EQ(window.CalcUnscrolledPosition(wxPoint(3, 4)), wxPoint(3, 204));

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    window.HandleMouse(wheel);
    // The window's own wheel step is 120 pixels here, twelve lines, whereas the bar alone moves by
    // one line.
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 320);
    window.SetVirtualSize(400, 1000);
    EXPECT_TRUE(window.GetHorizontalBar()->IsShown());
    EXPECT_TRUE(window.GetCorner()->IsShown());
    // Where both bars meet: 200 - 16 + 1 = 185 and 111 - 16 + 1 = 96.
    EXPECT_EQ(window.GetCorner()->GetRect(), wxRect(185, 96, 16, 16));
    window.SetVirtualSize(50, 50);
    EXPECT_FALSE(window.GetVerticalBar()->IsShown());
    // The position has to return to 0 along with the bar; otherwise the content would stay shifted
    // with no bar to bring it back.
    EXPECT_EQ(window.GetVerticalBar()->GetThumbPosition(), 0) << "a content that fits is not shifted";
}

TEST_F(ScrollPaint, TheSecondScrolledWindowKeepsItsOwnBookkeepingAndMovesItsChildren)
{
    MvScrolledWindow2 window(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    // The parent window deletes its children, so the test does not free this one.
    wxWindow* child = new wxWindow(&window, wxID_ANY, wxPoint(10, 40), wxSize(20, 20));
    EXPECT_FALSE(window.GetVerticalBar()->IsShown()) << "hidden until a scroll bar is set";
    window.SetVirtualSize(150, 400);
    EXPECT_TRUE(window.GetVerticalBar()->IsShown());
    EXPECT_FALSE(window.GetHorizontalBar()->IsShown());
    EXPECT_EQ(window.GetClientSize(), wxSize(184, 100)) << "less the shown bar";
    EXPECT_EQ(window.GetScrollRange(wxVERTICAL), 400);
    EXPECT_EQ(window.GetScrollThumb(wxVERTICAL), 100);
    // Returns false and leaves the position alone, although the bar is shown and there is content
    // to scroll to.
    EXPECT_FALSE(window.ScrollLines(3));
    EXPECT_EQ(window.GetScrollPos(wxVERTICAL), 0);

    EXPECT_EQ(child->GetPosition(), wxPoint(10, 40)) << "the first placement moves nothing";
    window.SetScrollPos(wxVERTICAL, 30);
    EXPECT_EQ(window.GetScrollPos(wxVERTICAL), 30);
    // The child is really moved, from y 40 to 40 - 30 = 10, so its reported position is relative
    // to the view and not to the content.
    EXPECT_EQ(child->GetPosition(), wxPoint(10, 10)) << "moved by exactly the step";
    // The arguments after the axis are position, thumb and range. With a range of 0 the bar stays
    // hidden, and with 300 it appears.
    window.SetScrollbar(wxHORIZONTAL, 0, 50, 0);
    EXPECT_FALSE(window.GetHorizontalBar()->IsShown()) << "range 0";
    window.SetScrollbar(wxHORIZONTAL, 0, 50, 300);
    EXPECT_TRUE(window.GetHorizontalBar()->IsShown());
    window.SetVirtualSize(300, 400);
    EXPECT_TRUE(window.GetCorner()->IsShown());
    EXPECT_EQ(window.GetCorner()->GetSize(), wxSize(16, 16));
}

// Both bars in each state, with the state's name above them.
TEST_F(ScrollPaint, TheGalleryMatchesItsPicture)
{
    // Fades follow this clock instead of real time, so the picture does not depend on how fast the
    // test runs.
    MvFakeClock clock;
    struct Shown
    {
        const char* name;
        std::function<void(MvScrollBar&)> set;
    };
    // Entering only starts the fade. The clock must be advanced and the fader updated before
    // painting, or the bar would be drawn as it looked at the start.
    const auto hover = [&clock](MvScrollBar& bar) {
        bar.HandleMouse(MvScrollMouse::Enter, wxPoint(4, 4));
        clock.Advance(500);
        bar.GetFader().UpdateAll();
    };
    const std::vector<Shown> states = {
        {"idle", [](MvScrollBar&) {}},
        {"hover", hover},
        {"pressed",
         [&](MvScrollBar& bar) {
             // A real press happens with the pointer already over the bar, so the hover look is
             // set first.
             hover(bar);
             const wxRect end = bar.GetState().GetEndButton();
             bar.HandleMouse(MvScrollMouse::LeftDown, end.GetPosition() + wxPoint(8, 8));
         }},
        {"small thumb", [](MvScrollBar& bar) { bar.SetScrollbar(500, 5, 1000, 5, 1); }},
        {"disabled", [](MvScrollBar& bar) { bar.Enable(false); }},
        {"range 0", [](MvScrollBar& bar) { bar.SetScrollbar(0, 10, 0, 10, 1); }},
    };
    // Six states in columns of 100 pixels, with a margin of 10 on each side, make the picture 620
    // wide.
    const int columnWidth = 100;
    const int width = 20 + columnWidth * static_cast<int>(states.size());
    const wxImage picture = MvRenderToImage(width, 200, [&](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, width, 200), MvPaletteColour(MvPaletteEntry::UIFaceColour));
        dc.SetFont(MvTestFont(9));
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
        for (size_t i = 0; i < states.size(); ++i)
        {
            const int x = 10 + columnWidth * static_cast<int>(i);
            dc.DrawText(states[i].name, x, 6);
            // New bars for each state, so that a disabled or pressed bar does not affect the next
            // column.
            MvScrollBar vertical(panel, wxID_ANY, wxPoint(0, 0), wxSize(-1, 150), wxSB_VERTICAL, &clock);
            MvScrollBar horizontal(panel, wxID_ANY, wxPoint(0, 0), wxSize(70, 16), wxSB_HORIZONTAL, &clock);
            vertical.SetScrollbar(30, 40, 100, 40, 1);
            horizontal.SetScrollbar(10, 30, 100, 30, 1);
            for (MvScrollBar* bar : {&vertical, &horizontal})
                states[i].set(*bar);
            dc.DrawBitmap(wxBitmap(Picture(vertical, [&](wxDC& d) { vertical.PaintTo(d); })), x, 30);
            dc.DrawBitmap(wxBitmap(Picture(horizontal, [&](wxDC& d) { horizontal.PaintTo(d); })), x + 24, 30);
            // The pressed state leaves both bars holding the mouse, and a window must not be
            // destroyed with the capture. The toolkit stacks captures: the horizontal bar was
            // pressed last and goes first, and its release hands the mouse back to the vertical
            // one. In the other order the vertical bar would be passed over.
            for (MvScrollBar* bar : {&horizontal, &vertical})
                if (bar->HasCapture())
                    bar->ReleaseMouse();
        }
    });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "scroll-bars", MV_FAILURE_FOLDER);
    // The message from the comparison is printed on failure, as the bare flag would not tell what
    // differed.
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
