// The numeric field in a real window (under xvfb-run): the posted
// text-enter event after an arrow click, and a gallery of each state.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvTextControlThatForwardsMouseWheelToParent.h"
#include "ui/controls/MvTextSpinCtrl.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvPaintTest.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// The base class supplies the panel; each test puts its own fields on it, so a field lives and
// dies inside its test.
class TextSpinPaint : public MvPaintTest
{
protected:
    TextSpinPaint() : MvPaintTest("fields", wxPoint(50, 50), wxSize(400, 300), false) {}

};

TEST_F(TextSpinPaint, AnArrowClickPostsTextEnterAfterTheHandler)
{
    MvTextSpinCtrl field(panel, 606, 3.0f, 0.0f, 10.0f, 3, wxPoint(0, 0), wxSize(80, 18));
    int received = 0;
    // Command events climb from a control to its parent, so a handler on the panel hears the field
    // without touching the field's own handlers.
    panel->Bind(wxEVT_COMMAND_TEXT_ENTER, [&](wxCommandEvent& e) {
        EXPECT_EQ(e.GetId(), 606);
        ++received;
    });
    const wxRect spin = field.GetSpinArea();
    // The arrows take 13 pixels at the right: in a field 80 wide they cover x 66 to 78, which
    // leaves one pixel column at the edge.
    EXPECT_EQ(spin, wxRect(66, 0, 13, 18));
    // The press lands at (72, 2), in the upper arrow, so the integer field steps from 3 to 4. The
    // event is only queued here: a direct send would run the panel's handler inside HandleMouse
    // and already count 1 on the next line.
    field.HandleMouse(MvSpinMouse::LeftDown, spin.GetPosition() + wxPoint(6, 2));
    EXPECT_EQ(received, 0) << "posted, not sent";
    field.HandleMouse(MvSpinMouse::LeftUp, spin.GetPosition() + wxPoint(6, 2));
    // Delivers the queued event by hand, as no event loop runs at this point of the test.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(field.GetValue(), 4.0f);
    EXPECT_FALSE(field.HasCapture());
}

// The update-UI pass enables the studio's fields and choices after every
// command and time change: an enable that changes nothing repaints nothing,
// a real change still does.
TEST_F(TextSpinPaint, OnlyAnEnableThatChangesTheStateRepaints)
{
    MvTextSpinCtrl field(panel, 607, 3.0f, 0.0f, 10.0f, 3, wxPoint(0, 0), wxSize(80, 18));
    const wxString units[] = {"Seconds", "Frames"};
    MvChoice choice(panel, 608, wxPoint(0, 40), wxSize(85, 20), 2, units);
    wxWindow* const controls[] = {&field, &choice};
    int paints[2] = {0, 0};
    // The lambda takes k by value because the loop changes it, and paints by reference so that
    // both handlers count into the same array. Skip hands the event on to the control's own paint
    // handler, which still has to draw.
    for (int k = 0; k < 2; ++k)
        controls[k]->Bind(wxEVT_PAINT, [&paints, k](wxPaintEvent& event) {
            ++paints[k];
            event.Skip();
        });
    // The first paint comes some time after creation. It has to be over before the steps start, or
    // it would be counted as a repaint caused by Enable. The wait ends after 200 rounds, so a
    // window that is never shown fails instead of hanging.
    for (int round = 0; round < 200 && (paints[0] == 0 || paints[1] == 0); ++round)
        MvSettleEvents(1);
    ASSERT_TRUE(paints[0] > 0 && paints[1] > 0) << "never shown";
    // Both controls start enabled, so the first two steps change nothing. The third disables and
    // repaints, the fourth repeats that state, and the fifth enables again. The order matters, as
    // each step is judged against the state the one before it left.
    const struct
    {
        bool enable;
        bool repaints;
    } steps[] = {{true, false}, {true, false}, {false, true}, {false, false}, {true, true}};
    for (int k = 0; k < 2; ++k)
        for (const auto& step : steps)
        {
            // Counting starts afresh for each step; the events are then settled before the check
            // because a repaint arrives later than the Enable call that asked for it.
            paints[k] = 0;
            controls[k]->Enable(step.enable);
            MvSettleEvents(5);
            EXPECT_EQ(paints[k] > 0, step.repaints) << controls[k]->GetId() << (step.enable ? " enabled" : " disabled");
        }
}

// The timeline sets each of its fields at every move of the current time:
// a value whose text stays the same repaints nothing.
TEST_F(TextSpinPaint, OnlyAValueThatChangesTheTextRepaints)
{
    MvTextSpinCtrl field(panel, 609, 3.0f, 0.0f, 10.0f, 2, wxPoint(0, 0), wxSize(80, 18));
    int paints = 0;
    field.Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    for (int round = 0; round < 200 && paints == 0; ++round)
        MvSettleEvents(1);
    ASSERT_GT(paints, 0) << "never shown";
    // What counts is the text, not the number. From "3.00", 4 gives "4.00" and repaints; 4.00001
    // still reads "4.00". 20 is clamped to 10 and shows "10.00", and 30 is clamped to the same 10,
    // so it repaints nothing.
    const struct
    {
        float value;
        bool repaints;
    } steps[] = {{3.0f, false}, {4.0f, true}, {4.0f, false}, {4.00001f, false}, {20.0f, true}, {30.0f, false}};
    for (const auto& step : steps)
    {
        paints = 0;
        field.SetValue(step.value);
        MvSettleEvents(5);
        EXPECT_EQ(paints > 0, step.repaints) << step.value << " became " << field.GetValue();
    }
}

TEST_F(TextSpinPaint, TheWheelAndDoubleClicksOfATextViewGoToItsParent)
{
    MvTextControlThatForwardsMouseWheelToParent text(panel, wxID_ANY, "line", wxPoint(0, 0), wxSize(100, 40),
                                                     wxTE_MULTILINE);
    std::vector<std::pair<wxEventType, wxObject*>> received;
    const auto record = [&](wxMouseEvent& e) { received.emplace_back(e.GetEventType(), e.GetEventObject()); };
    // Mouse events do not climb to the parent by themselves as command events do, so the panel
    // receives these two only if the text control passes them on.
    panel->Bind(wxEVT_MOUSEWHEEL, record);
    panel->Bind(wxEVT_LEFT_DCLICK, record);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    // An event built by hand has no source object. It is set here so that the check below can tell
    // that the forwarded event still names the text control and not the panel.
    wheel.SetEventObject(&text);
    text.GetEventHandler()->ProcessEvent(wheel);
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    twice.SetEventObject(&text);
    text.GetEventHandler()->ProcessEvent(twice);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].first, wxEVT_MOUSEWHEEL);
    EXPECT_EQ(received[0].second, &text);
    EXPECT_EQ(received[1].first, wxEVT_LEFT_DCLICK);
}

TEST_F(TextSpinPaint, TheGalleryMatchesItsPicture)
{
    MvFakeClock clock;
    // Moves the fake clock on by 1000 and lets the fader catch up with it, so the colours in the
    // picture do not depend on how fast the test runs.
    const auto settle = [&clock](MvTextSpinCtrl& f) {
        clock.Advance(1000);
        f.GetFader().UpdateAll();
    };
    struct Shown
    {
        const char* name;
        std::function<void(MvTextSpinCtrl&)> set;
    };
    const wxPoint inText(20, 9);
    const std::vector<Shown> states = {
        {"idle", [](MvTextSpinCtrl&) {}},
        {"hover", [](MvTextSpinCtrl& f) { f.HandleMouse(MvSpinMouse::Enter, wxPoint(5, 5)); }},
        {"dragging",
         [&](MvTextSpinCtrl& f) {
             f.HandleMouse(MvSpinMouse::LeftDown, inText);
             f.HandleMouse(MvSpinMouse::Dragging, inText);
             settle(f);
         }},
        {"editing, all selected",
         [&](MvTextSpinCtrl& f) {
             f.HandleMouse(MvSpinMouse::LeftDoubleClick, inText);
             settle(f);
         }},
        {"editing, caret",
         [&](MvTextSpinCtrl& f) {
             f.HandleMouse(MvSpinMouse::LeftDoubleClick, inText);
             // End drops the selection made by the double click. Without it, Back would clear the
             // whole text instead of removing one character before the caret.
             f.HandleKey(WXK_END);
             f.HandleKey(WXK_BACK);
             settle(f);
         }},
        {"no value", [](MvTextSpinCtrl& f) { f.SetValue(kMvSpinNoValue); }},
        {"disabled", [](MvTextSpinCtrl& f) { f.Enable(false); }},
        {"disabled with text",
         [](MvTextSpinCtrl& f) {
             f.SetDrawTextWhenDisabled(true);
             f.Enable(false);
         }},
    };
    // Eight states give 10 + 26 * 8 = 218. Rows start at y 6, so the last one starts at 188 and
    // its field ends at 206, inside the picture.
    const int height = 10 + 26 * int(states.size());
    const wxImage picture = MvRenderToImage(280, height, [&](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, 280, height), MvPaletteColour(MvPaletteEntry::UIFaceColour));
        dc.SetFont(MvTestFont(9));
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
        int y = 6;
        for (const Shown& shown : states)
        {
            dc.DrawText(shown.name, 8, y + 1);
            // A new field for each state keeps one state's mode, fade or selection out of the next
            // row.
            MvTextSpinCtrl field(panel, wxID_ANY, 24.0f, 0.0f, 100.0f, 2, wxPoint(0, 0), wxSize(90, 18),
                                 0, &clock);
            field.SetUnits(" fps");
            shown.set(field);
            const wxImage image = MvRenderToImage(90, 18, [&](wxDC& d) { field.PaintTo(d); });
            dc.DrawBitmap(wxBitmap(image), 170, y);
            // The dragging state never gets its button release, so the field may still hold the
            // mouse. A window must give up the capture before it is destroyed, which happens at
            // the end of this round.
            if (field.HasCapture())
                field.ReleaseMouse();
            y += 26;
        }
    });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "text-spin-fields", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
