// The themed buttons in real windows (under xvfb-run): the faces an idle
// and a disabled button fill with over a face-coloured panel, the events
// a click sends through the toolkit, and a gallery of both buttons in each
// state.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// Each test puts its buttons on the stack as children of the base fixture's panel, so they are
// destroyed at the end of the test body, before the fixture is torn down.
class ButtonPaint : public MvPaintTest
{
protected:
    ButtonPaint() : MvPaintTest("buttons", wxDefaultPosition, wxSize(600, 400)) {}
    // The button's own paint into a picture of its size.
    static wxImage Picture(MvThemedButtonWindow& button)
    {
        const wxSize size = button.GetClientSize();
        // PaintTo is called directly, so no paint event has to arrive first. The picture starts
        // black, so a pixel the button leaves unpainted shows up as black.
        return MvRenderToImage(size.x, size.y, [&](wxDC& dc) { button.PaintTo(dc); });
    }
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

};

TEST_F(ButtonPaint, IdleAndDisabledFacesOverAFaceColouredPanel)
{
    MvButton idle(panel, wxID_ANY, "Idle", wxPoint(0, 0), wxSize(80, 24));
    MvButton disabled(panel, wxID_ANY, "Off", wxPoint(0, 30), wxSize(80, 24));
    disabled.Enable(false);
    // The point (20, 5) lies well inside an 80 by 24 button, so it reads the fill and not the
    // outline.
    EXPECT_EQ(Pixel(Picture(idle), 20, 5), wxColour(56, 56, 56));
    EXPECT_EQ(Pixel(Picture(disabled), 20, 5), wxColour(91, 91, 91));
    EXPECT_EQ(Pixel(Picture(disabled), 0, 0), wxColour(91, 91, 91)) << "outlined in its own fill";
}

TEST_F(ButtonPaint, AClickReachesTheParentAsAButtonEventAndTheDropZoneAsADropDown)
{
    // The two ids differ so that a received pair tells which control sent it as well as what was
    // sent.
    MvButton button(panel, 4711, "Apply", wxPoint(0, 0), wxSize(80, 24));
    MvDropButton drop(panel, 6001, "Tools", wxPoint(0, 30), wxSize(80, 24));
    std::vector<std::pair<wxEventType, int>> received;
    // The handlers sit on the panel and not on the buttons: a command event travels up from child
    // to parent, so an entry here proves that it left the button. Both handlers fill one vector,
    // which also fixes the order.
    panel->Bind(wxEVT_COMMAND_BUTTON_CLICKED, [&](wxCommandEvent& e) { received.emplace_back(e.GetEventType(), e.GetId()); });
    panel->Bind(MV_EVT_DROP_BUTTON_DROPDOWN, [&](wxCommandEvent& e) { received.emplace_back(e.GetEventType(), e.GetId()); });

    for (const MvButtonMouse mouse : {MvButtonMouse::Enter, MvButtonMouse::LeftDown, MvButtonMouse::LeftUp})
        button.HandleMouse(mouse, 40);
    // An 80-pixel button has its last pixel at 79, and the drop zone begins 9 before it, so a
    // release at 70 drops down; one at 69 would be a plain click.
    for (const MvButtonMouse mouse : {MvButtonMouse::Enter, MvButtonMouse::LeftDown, MvButtonMouse::LeftUp})
        drop.HandleMouse(mouse, 79 - 9);
    ASSERT_EQ(received.size(), 2u);
    // The event types are typed tag objects in wxWidgets; without the cast the pair would take the
    // tag's type and not match the stored one.
    EXPECT_EQ(received[0], std::make_pair(static_cast<wxEventType>(wxEVT_COMMAND_BUTTON_CLICKED), 4711));
    EXPECT_EQ(received[1], std::make_pair(static_cast<wxEventType>(MV_EVT_DROP_BUTTON_DROPDOWN), 6001));
    EXPECT_FALSE(button.HasCapture());
}

// A click whose handler runs a modal dialog: the button's window is disabled
// meanwhile and sees no leave, so the button checks where the pointer went.
TEST_F(ButtonPaint, AClickWhoseHandlerLetThePointerGoLeavesTheButtonUnhovered)
{
    struct Case
    {
        const char* name;
        bool pointerStaysOver;
    };
    for (const Case& c : {Case{"pointer moved away", false}, Case{"pointer still over it", true}})
    {
        SCOPED_TRACE(c.name);
        MvButton button(panel, 4712, "CM", wxPoint(10, 10), wxSize(40, 24));
        MvSettleEvents(5);
        // Half of 40 by 24 is (20, 12), the middle of the button; 300 pixels from its corner is
        // well outside.
        const wxPoint over = button.GetScreenRect().GetPosition() + wxPoint(20, 12);
        const wxPoint away = button.GetScreenRect().GetPosition() + wxPoint(300, 300);
        // HandleMouse does not move the real pointer, and the button looks at the real one after
        // the click, so it has to be put there first.
        wxUIActionSimulator().MouseMove(over);
        MvSettleEvents(5);
        button.Bind(wxEVT_COMMAND_BUTTON_CLICKED, [&](wxCommandEvent&) {
            if (c.pointerStaysOver)
                return;
            // Disables the program's top-level windows until the handler returns, as a modal
            // dialog would.
            wxWindowDisabler modal;
            wxUIActionSimulator().MouseMove(away);
            // A simulated move may arrive late, so this polls for it and gives up after 200 rounds
            // of 10 ms, two seconds.
            for (int i = 0; i < 200 && wxGetMousePosition() != away; ++i)
                wxMilliSleep(10);
        });
        for (const MvButtonMouse mouse : {MvButtonMouse::Enter, MvButtonMouse::LeftDown, MvButtonMouse::LeftUp})
            button.HandleMouse(mouse, 20);
        // No Leave is ever fed in, so in the first case the hover can only have been cleared by
        // the check of the pointer.
        EXPECT_EQ(button.GetState().IsHovered(), c.pointerStaysOver);
    }
}

// Each button in each state, with its name above it.
TEST_F(ButtonPaint, TheGalleryMatchesItsPicture)
{
    struct Shown
    {
        const char* name;
        std::function<void(MvThemedButtonWindow&)> set;
    };
    const std::vector<Shown> states = {
        {"idle", [](MvThemedButtonWindow&) {}},
        {"hover", [](MvThemedButtonWindow& b) { b.HandleMouse(MvButtonMouse::Enter); }},
        {"pressed",
         [](MvThemedButtonWindow& b) {
             // The Enter is needed: a button pressed without being hovered fills with its idle
             // face.
             b.HandleMouse(MvButtonMouse::Enter);
             b.HandleMouse(MvButtonMouse::LeftDown);
         }},
        {"toggled",
         [](MvThemedButtonWindow& b) {
             b.MakeToggle();
             b.SetToggleValue(true);
             // Only the pressed look of SetToggleValue goes.
             wxMouseCaptureLostEvent lost(b.GetId());
             b.GetEventHandler()->ProcessEvent(lost);
         }},
        {"disabled", [](MvThemedButtonWindow& b) { b.Enable(false); }},
    };
    const int columnWidth = 110;
    // The 5 is the number of states. Columns start at 10, 120, 230, 340 and 450 and the last
    // button ends at 546 of 570; a sixth state would start at 560 and be cut off, so the width
    // must grow with the list.
    const wxImage picture = MvRenderToImage(20 + columnWidth * 5, 150, [&](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, 20 + columnWidth * 5, 150), MvPaletteColour(MvPaletteEntry::UIFaceColour));
        dc.SetFont(MvTestFont(9));
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
        for (size_t i = 0; i < states.size(); ++i)
        {
            const int x = 10 + columnWidth * static_cast<int>(i);
            dc.DrawText(states[i].name, x, 6);
            // New buttons for each column, so no state carries over into the next one.
            MvButton push(panel, wxID_ANY, "Preview", wxPoint(0, 0), wxSize(96, 26));
            wxIcon play;
            wxIcon playDisabled;
            if (MvLoadIconPair(MV_ICON_FOLDER, "play", 16, play, playDisabled))
            {
                push.SetIcon(play);
                push.SetDisabledIcon(playDisabled);
            }
            MvButton plain(panel, wxID_ANY, "Cancel", wxPoint(0, 0), wxSize(96, 26));
            MvDropButton drop(panel, wxID_ANY, "Export", wxPoint(0, 0), wxSize(96, 26));
            int y = 30;
            // The list's type is spelled out because the three pointers differ in type and none
            // could be deduced from them.
            for (MvThemedButtonWindow* button : std::initializer_list<MvThemedButtonWindow*>{&plain, &push, &drop})
            {
                states[i].set(*button);
                dc.DrawBitmap(wxBitmap(Picture(*button)), x, y);
                y += 38;
                // The pressed state has no release, so the button still holds the mouse; a window
                // must not be destroyed while it has the capture.
                if (button->HasCapture())
                    button->ReleaseMouse();
            }
        }
    });
    const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "buttons", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
