// The themed choice in real windows (under xvfb-run): the selection event
// with the control's id only, the popup's list height and placement, the
// list's pick reaching the control, closing by a press on the control,
// keys and the wheel through the toolkit, and a gallery of each state.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "ui/controls/MvChoice.h"
#include "ui/controls/MvChoiceDropdown.h"
#include "ui/controls/MvChoicePopupTransientWindow.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvFakeClock.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

wxArrayString Items(int count)
{
    wxArrayString items;
    for (int i = 0; i < count; ++i)
        items.Add(wxString::Format("Item %d", i));
    return items;
}

// Builds an event as the toolkit would deliver it, at position (0, 0). A rotation of 120 is one
// notch of the wheel away from the user, and -120 one towards them.
wxMouseEvent Mouse(wxEventType type, int rotation = 0)
{
    wxMouseEvent event(type);
    event.m_wheelRotation = rotation;
    if (type == wxEVT_LEFT_DOWN)
        event.m_leftDown = true;
    return event;
}

// Each test gets its own frame and panel, and the panel gathers the selection events of the
// choices placed on it.
class ChoicePaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "choices", wxPoint(50, 50), wxSize(600, 400));
        panel = new wxPanel(frame);
        panel->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
        frame->Show();
        // These checks run for each selection event in each test, so a payload would fail
        // whichever test sent it. wxWidgets controls normally name themselves as the event object;
        // this one leaves it out.
        panel->Bind(wxEVT_COMMAND_CHOICE_SELECTED, [this](wxCommandEvent& e) {
            sent.push_back(e.GetId());
            EXPECT_EQ(e.GetEventObject(), nullptr) << "no payload";
            EXPECT_EQ(e.GetInt(), 0);
            EXPECT_TRUE(e.GetString().empty());
        });
    }
    void TearDown() override
    {
        // After a skipped SetUp the TearDown still runs, and then no frame was made. Destroy takes
        // the panel along as a child of the frame.
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    // The caller passes the paint, so that the control and its open list can both be drawn this
    // way.
    static wxImage Picture(wxWindow& window, const std::function<void(wxDC&)>& paint)
    {
        const wxSize size = window.GetClientSize();
        return MvRenderToImage(size.x, size.y, paint);
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    // The ids in the order in which they arrived, one for each event.
    std::vector<int> sent;
};

TEST_F(ChoicePaint, KeysAndTheWheelSendTheControlsIdOnly)
{
    MvChoice choice(panel, 4242, wxPoint(10, 10), wxSize(150, -1), Items(3));
    EXPECT_EQ(choice.GetSize().y, 20) << "height -1 becomes 20";
    EXPECT_EQ(choice.GetSelection(), 0);
    choice.HandleKey('x');
    choice.HandleMouse(Mouse(wxEVT_MOUSEWHEEL, 120));  // already first: nothing
    choice.HandleMouse(Mouse(wxEVT_MOUSEWHEEL, -120));
    // One event from the key, which sends though the selection stays at 0, and one from the wheel
    // step down to item 1. The step up at the first item sent nothing.
    EXPECT_EQ(sent, (std::vector<int>{4242, 4242}));
    EXPECT_EQ(choice.GetSelection(), 1);
    // Deletes the selected item itself: the selection stays at index 1, where Item 2 has moved up.
    choice.Delete(1);
    EXPECT_EQ(choice.GetStringSelection(), "Item 2") << "a delete keeps the selection valid";
}

TEST_F(ChoicePaint, AChoiceWithNoItemsOpenedByKeyOrPressStaysEmpty)
{
    MvChoice choice(panel, 7, wxPoint(10, 10), wxSize(150, -1), wxArrayString());
    EXPECT_EQ(choice.GetSelection(), -1);
    choice.HandleKey(WXK_DOWN);
    choice.HandleKey(WXK_END);
    EXPECT_EQ(choice.GetSelection(), -1);
    EXPECT_EQ(sent.size(), 2u) << "every key sends";
    choice.OpenList();
    ASSERT_TRUE(choice.GetPopup()->GetDropdown());
    // No rows at 18 pixels each leave just the 2 pixels that the list adds to its rows.
    EXPECT_EQ(choice.GetPopup()->GetSize().y, 2);
    choice.GetPopup()->HandleKey(WXK_DOWN);
    choice.GetPopup()->HandleKey(WXK_RETURN);
    EXPECT_EQ(choice.GetSelection(), -1);
    choice.GetPopup()->Dismiss();
}

TEST_F(ChoicePaint, TheListOpensBelowWithOneRowPerItemAndItsPickReachesTheControl)
{
    MvChoice choice(panel, 31, wxPoint(10, 10), wxSize(150, -1), Items(3));
    choice.OpenList();
    MvChoicePopupTransientWindow* popup = choice.GetPopup();
    ASSERT_TRUE(popup->IsShown());
    // Three rows of 18 and 2 more make 56; the width is the control's own.
    EXPECT_EQ(popup->GetSize(), wxSize(150, 56));
    // GetBottom is the last pixel row of the control, so one more is the first row below it.
    EXPECT_EQ(popup->GetScreenPosition().y, choice.GetScreenRect().GetBottom() + 1);
    MvChoiceDropdown* list = popup->GetDropdown();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->IsSelected(0)) << "the control's selection is marked";

    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = 20;
    // Rows are 18 pixels high, so y = 41 falls in the third one, index 2.
    motion.m_y = 18 * 2 + 5;
    list->HandleMouse(motion);
    EXPECT_EQ(list->GetCurrent(), 2);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.m_x = 20;
    up.m_y = 18 * 2 + 5;
    // The motion only marked the row; it is the release that picks it, which is why a single event
    // is expected below.
    list->HandleMouse(up);
    EXPECT_EQ(choice.GetSelection(), 2);
    EXPECT_EQ(sent, std::vector<int>{31});
    EXPECT_FALSE(popup->IsShown());
    EXPECT_TRUE(choice.GetState().IsListOpen()) << "a pick does not clear the flag";
    // The flag is still set from before the pick, so this press only clears it, and the next one
    // opens the list again. Escape, further down, closes the list and clears the flag in one go.
    choice.HandleMouse(Mouse(wxEVT_LEFT_DOWN));
    EXPECT_FALSE(popup->IsShown()) << "the press that closed the list does not reopen it";
    choice.HandleMouse(Mouse(wxEVT_LEFT_DOWN));
    EXPECT_TRUE(popup->IsShown());
    popup->HandleKey(WXK_ESCAPE);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(choice.GetState().IsListOpen());
}

// A list as narrow as the control grew scroll bars over its last row when
// an item was wider than the control: the list widens to its widest item.
TEST_F(ChoicePaint, AnItemWiderThanTheControlWidensTheListAndNoScrollBarCoversARow)
{
    wxArrayString items;
    items.Add("<No Workspace>");
    items.Add("<AutoWorkspace> with a long name");
    MvChoice choice(panel, wxID_ANY, wxPoint(10, 10), wxSize(60, -1), items);
    choice.OpenList();
    MvChoicePopupTransientWindow* popup = choice.GetPopup();
    MvChoiceDropdown* list = popup->GetDropdown();
    ASSERT_TRUE(list);
    const int widest = list->MeasureText(items[1]);
    // The list needs 8 pixels beyond the text of its widest item; the control's 60 would not do.
    EXPECT_GE(popup->GetSize().x, widest + 8);
    EXPECT_EQ(popup->GetSize().y, 2 * 18 + 2);
    // A client area no smaller than the virtual one leaves nothing to scroll in either direction.
    EXPECT_GE(list->GetClientSize().x, list->GetVirtualSize().x);
    EXPECT_GE(list->GetClientSize().y, list->GetVirtualSize().y);
    for (wxWindow* child : list->GetChildren())
        EXPECT_FALSE(child->IsShown()) << "a scroll bar over the rows";
    popup->Dismiss();

    // A control wide enough keeps its own width.
    MvChoice wide(panel, wxID_ANY, wxPoint(10, 40), wxSize(400, -1), items);
    // Holds as long as the longer item and its 8 pixels fit into 400 in the font used.
    wide.OpenList();
    EXPECT_EQ(wide.GetPopup()->GetSize().x, 400);
    wide.GetPopup()->Dismiss();
}

TEST_F(ChoicePaint, ThirtyItemsMakeAFourHundredPixelListAndNearTheBottomItOpensAbove)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    // Leaves about 120 pixels from the frame's top to the end of the usable screen, too few for
    // the list, so it has to go above.
    frame->SetPosition(wxPoint(area.x + 50, area.GetBottom() - 120));
    // Lets the move take effect before the list is placed by the control's position on the screen.
    wxTheApp->Yield();
    MvChoice choice(panel, wxID_ANY, wxPoint(10, 10), wxSize(150, -1), Items(30));
    choice.OpenList();
    MvChoicePopupTransientWindow* popup = choice.GetPopup();
    // Thirty rows would need 30 * 18 + 2 = 542 pixels, so the height is capped at 400.
    EXPECT_EQ(popup->GetSize().y, 400);
    EXPECT_LT(popup->GetScreenPosition().y, choice.GetScreenPosition().y) << "above the control";
    EXPECT_LE(popup->GetScreenRect().GetBottom(), area.GetBottom());
    popup->Dismiss();
}

// The choice in each state, the open list below the last one.
TEST_F(ChoicePaint, TheGalleryMatchesItsPicture)
{
    // The choices take their time from this clock, so a fade moves only when the test advances it
    // and the picture does not depend on the speed of the machine. It must outlive the choices,
    // which hold on to it for their fades.
    MvFakeClock clock;
    struct Shown
    {
        const char* name;
        wxArrayString items;
        std::function<void(MvChoice&)> set;
    };
    // Advances far enough for a fade to end, then has the fader take in the new time; without the
    // update the choice would be painted as before.
    const auto settle = [&clock](MvChoice& choice) {
        clock.Advance(1000);
        choice.GetFader().UpdateAll();
    };
    wxArrayString tabbed;
    tabbed.Add("Jaw open\tCtrl+J");
    wxArrayString empty;
    empty.Add("");
    wxArrayString longLabel;
    // wxString takes the character first and the count second, the other way round from
    // std::string.
    longLabel.Add(wxString('W', 200));
    const std::vector<Shown> states = {
        {"idle", Items(3), [](MvChoice&) {}},
        {"hover", Items(3),
         [&](MvChoice& c) {
             c.HandleMouse(Mouse(wxEVT_ENTER_WINDOW));
             settle(c);
         }},
        {"picked", Items(3),
         [&](MvChoice& c) {
             c.OnListSelected(1);
             // Just 100 here and not the 1000 of settle, so the picture shows the choice shortly
             // after the pick.
             clock.Advance(100);
             c.GetFader().UpdateAll();
         }},
        {"disabled", Items(3), [](MvChoice& c) { c.Enable(false); }},
        {"no items", wxArrayString(), [](MvChoice&) {}},
        {"tab", tabbed, [](MvChoice&) {}},
        {"empty label", empty, [](MvChoice&) {}},
        {"200 characters", longLabel, [](MvChoice&) {}},
    };
    const int rowHeight = 34;
    // Eight states make 20 + 34 * 8 + 70 = 362. The open choice is drawn at y = 282 and its list
    // at 303, so 56 pixels of list end at 359. A new state adds its own row, but a longer open
    // list needs more than the 70.
    const int height = 20 + rowHeight * int(states.size()) + 70;
    const wxImage picture = MvRenderToImage(340, height, [&](wxDC& dc) {
        MvFillRectangle(dc, wxRect(0, 0, 340, height), MvPaletteColour(MvPaletteEntry::UIFaceColour));
        dc.SetFont(MvTestFont(9));
        int y = 10;
        for (const Shown& shown : states)
        {
            dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
            dc.DrawText(shown.name, 10, y + 3);
            // Made anew for each row and gone at the end of it, so neither selection nor fade
            // reaches the next state.
            MvChoice choice(panel, wxID_ANY, wxPoint(0, 0), wxSize(180, -1), shown.items, &clock);
            shown.set(choice);
            dc.DrawBitmap(wxBitmap(Picture(choice, [&](wxDC& d) { choice.PaintTo(d); })), 140, y);
            y += rowHeight;
        }
        dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour8));
        dc.DrawText("open", 10, y + 3);
        MvChoice choice(panel, wxID_ANY, wxPoint(0, 0), wxSize(180, -1), Items(3), &clock);
        choice.SetSelection(1);
        choice.OpenList();
        MvChoiceDropdown* list = choice.GetPopup()->GetDropdown();
        wxMouseEvent motion(wxEVT_MOTION);
        // y = 40 is in the row of index 2 while item 1 is selected, so the picture shows a marked
        // row and a selected one apart.
        motion.m_y = 18 * 2 + 4;
        list->HandleMouse(motion);
        dc.DrawBitmap(wxBitmap(Picture(choice, [&](wxDC& d) { choice.PaintTo(d); })), 140, y);
        // The control is 20 pixels high, so 21 leaves a gap of one pixel between the two pictures.
        dc.DrawBitmap(wxBitmap(Picture(*list, [&](wxDC& d) { list->PaintTo(d); })), 140, y + 21);
        // Closes the list while its control still exists; the choice is destroyed at the end of
        // this block.
        choice.GetPopup()->Dismiss();
    });
    const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "choices", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
