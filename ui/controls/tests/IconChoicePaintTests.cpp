// The icon choice in real windows (under xvfb-run): the value-string event
// of a pick, nothing for the selected row again, the question icon with no
// selection, and a gallery of each look with the open popup.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvIconChoice.h"
#include "ui/controls/MvIconChoicePopupTransientWindow.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// Drives real icon choice windows through mouse events handed straight to their handlers, then
// checks the events they send and the pictures they paint. A press on the choice opens its popup,
// a motion there moves the highlight, and a release picks a row, closes the popup and, for a new
// row, sends the row's value string. Fill gives the choices the same three rows, and Picture
// renders a window at its client size. The gallery test puts its choices on a fake clock, so their
// fades end at a known point before painting.
class IconChoicePaint : public MvPaintTest
{
protected:
    IconChoicePaint() : MvPaintTest("icon choices", wxPoint(50, 50), wxSize(400, 300)) {}
    void Fill(MvIconChoice& choice)
    {
        // The last argument is the value string that a pick sends. The third row has an empty
        // label and an icon name with no file behind it, so both cases get exercised.
        choice.AddItem("Add", "play", "Add to the curve", "-mode add");
        choice.AddItem("Multiply", "loop", "Multiply the curve", "-mode multiply");
        choice.AddItem("", "missing-icon", "No label", "-mode none");
    }
    static wxImage Picture(wxWindow& window, const std::function<void(wxDC&)>& paint)
    {
        const wxSize size = window.GetClientSize();
        return MvRenderToImage(size.x, size.y, paint);
    }

};

TEST_F(IconChoicePaint, APickOfAnotherRowSendsItsValueAndTheSelectedRowSendsNothing)
{
    MvIconChoice choice(panel, 515, wxPoint(10, 10), wxSize(28, 20), MV_ICON_FOLDER);
    Fill(choice);
    EXPECT_TRUE(choice.GetQuestionIcon().IsOk());
    EXPECT_TRUE(choice.GetTickIcon().IsOk());
    EXPECT_EQ(choice.GetTickIcon().GetWidth(), 8);
    EXPECT_FALSE(choice.GetItemIcon(2).IsOk()) << "a missing icon file leaves the icon invalid";
    std::vector<wxString> values;
    // The handler is bound to the parent panel, which the command event reaches by propagating up
    // from the choice.
    panel->Bind(MV_EVT_ICON_CHOICE_SELECTED, [&](wxCommandEvent& e) {
        EXPECT_EQ(e.GetId(), 515);
        values.push_back(e.GetString());
    });
    choice.SetSelection(0);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    choice.HandleMouse(down);
    MvIconChoicePopupTransientWindow* popup = choice.GetPopup();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetSize(), popup->ComputeSize());
    // Two pixels plus 18 for each of the three rows: 2 + 3 * 18 = 56.
    EXPECT_EQ(popup->GetSize().y, 56);

    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = 10;
    // (25 - 2) / 18 truncates to 1, so the pointer is on the second row, Multiply.
    motion.m_y = 25;
    popup->HandleMouse(motion);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.m_x = 10;
    up.m_y = 25;
    popup->HandleMouse(up);
    EXPECT_EQ(values, std::vector<wxString>{"-mode multiply"});
    EXPECT_EQ(choice.GetSelection(), 1);
    EXPECT_FALSE(popup->IsShown());

    // Row 1 is now the selected one, so the same press, motion and release must close the popup
    // without adding a second value.
    choice.HandleMouse(down);
    popup->HandleMouse(motion);
    popup->HandleMouse(up);
    EXPECT_EQ(values.size(), 1u) << "the selected row again sends nothing";
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(IconChoicePaint, TheGalleryMatchesItsPicture)
{
    MvFakeClock clock;
    const auto settle = [&clock](MvIconChoice& c) {
        // The clock has to move before UpdateAll, which then brings the fades to their end.
        // Without this step the picture would catch the colours part way.
        clock.Advance(1000);
        c.GetFader().UpdateAll();
    };
    struct Shown
    {
        const char* name;
        std::function<void(MvIconChoice&)> set;
    };
    const std::vector<Shown> states = {
        {"idle", [&](MvIconChoice& c) {
             c.SetSelection(0);
             c.ApplyLook(MvIconChoiceLook::Normal, 0);
             settle(c);
         }},
        {"no selection", [&](MvIconChoice& c) {
             // SetSelection is left out here, so the choice keeps its initial state of no selected
             // row.
             c.ApplyLook(MvIconChoiceLook::Normal, 0);
             settle(c);
         }},
        {"hover", [&](MvIconChoice& c) {
             c.SetSelection(1);
             // Hover comes from a real enter event, while the open look below is set directly,
             // with no popup shown.
             c.HandleMouse(wxMouseEvent(wxEVT_ENTER_WINDOW));
             settle(c);
         }},
        {"open", [&](MvIconChoice& c) {
             c.SetSelection(1);
             c.ApplyLook(MvIconChoiceLook::Open, 0);
             settle(c);
         }},
        {"disabled", [&](MvIconChoice& c) {
             c.SetSelection(0);
             c.Enable(false);
             settle(c);
         }},
    };
    // Five states of 30 pixels make 20 + 150 + 70 = 240. The popup starts at y = 160 and, being 56
    // high, ends at 216, inside the picture.
    const int height = 20 + 30 * int(states.size()) + 70;
    const wxImage picture = MvRenderToImage(260, height, [&](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, 260, height), MvPaletteColour(MvPaletteEntry::UIFaceColour));
        dc.SetFont(MvTestFont(9));
        int y = 10;
        for (const Shown& shown : states)
        {
            dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
            dc.DrawText(shown.name, 10, y + 2);
            // A new choice for each state keeps the selection, look or disabling of one row out of
            // the next.
            MvIconChoice choice(panel, wxID_ANY, wxPoint(0, 0), wxSize(28, 20), MV_ICON_FOLDER, &clock);
            Fill(choice);
            shown.set(choice);
            // The choice is painted into an image of its own first, so its drawing starts at 0, 0
            // wherever it lands in the gallery.
            dc.DrawBitmap(wxBitmap(Picture(choice, [&](wxDC& d) { choice.PaintTo(d); })), 120, y);
            y += 30;
        }
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
        dc.DrawText("popup", 10, y + 2);
        MvIconChoice choice(panel, wxID_ANY, wxPoint(0, 0), wxSize(28, 20), MV_ICON_FOLDER, &clock);
        Fill(choice);
        choice.SetSelection(1);
        choice.HandleMouse(wxMouseEvent(wxEVT_LEFT_DOWN));
        MvIconChoicePopupTransientWindow* popup = choice.GetPopup();
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = 10;
        // y = 5 highlights row 0 while row 1 is selected, so the picture shows the two marks on
        // different rows.
        motion.m_y = 5;
        popup->HandleMouse(motion);
        dc.DrawBitmap(wxBitmap(Picture(*popup, [&](wxDC& d) { popup->PaintTo(d); })), 120, y);
        // The popup is closed while the choice that opened it still exists; the choice goes at the
        // end of this lambda.
        popup->Dismiss();
    });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "icon-choices", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
