// The owner-drawn menus in real windows (under xvfb-run): the check-mark
// icon from the icon folder, the popup's size, place, keys, chosen row and
// outside click, the open-menu chain, the menu bar's layout and its
// script menus, pictures of an open menu and of the bar, and one menu
// opened and chosen through the X server as a person would.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include "app/MvStudioApp.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvMenubar.h"
#include "ui/controls/MvPopupMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

// Tests build a menu, open it over a real frame and hand key and mouse events straight to the
// popup's or the bar's handlers, then check what followed. The results come from MvMenu's list of
// open menus, from the popup's highlighted row and place, and from the command ids the frame
// records. The open list and the main-window pointers are static and outlive a test, so the
// fixture closes and clears them at the end. The bar's fixture builds on the plain one by adding
// three titles. One test instead starts xdotool as a child process and keeps the toolkit handling
// events while it runs.
extern char** environ;

using namespace KelbruEnt::Mien;

namespace
{

// The tests own the menus they pop up and delete them themselves. Deleting a menu that is still
// open also takes it out of the open list, so many tests end without closing anything first.
class MenuWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from this function only, so without a display frame stays null.
        // TearDown and the derived SetUp test frame for that reason.
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        // The first folder is where the check icon is looked for; the check-mark test points it at
        // an empty folder to make the icon disappear.
        MvStudioApp::InitRun(MV_PROGRAM_FOLDER, temp.Path());
        MvMenu::InitMenuSystem();
        // Row widths are measured with this font and the picture test compares its pixels, so it
        // is set before any menu opens.
        MvMenu::SetMenuFont(MvTestFont(8));
        frame = new wxFrame(nullptr, wxID_ANY, "menus", wxPoint(100, 100), wxSize(700, 500));
        panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 40), wxSize(700, 400));
        // The handler writes into the fixture through this, so the frame must be gone before the
        // fixture's members are; TearDown sees to that.
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            chosen.push_back(event.GetId());
            // What a dialog the command opens would meet.
            menusOpenWhenChosen.push_back(MvMenu::GetOpenMenuCount());
            // Null here means that no window of the program held the mouse while the command ran.
            captureWhenChosen.push_back(wxWindow::GetCapture());
        });
        frame->Show();
        MvSettleEvents();
    }
    void TearDown() override
    {
        if (!frame)
            return;
        // Menus close and the main-window pointers are cleared while the frame still exists.
        // wxWidgets delays the deletion of a top-level window, so events are settled after Destroy
        // and before the menu system shuts down.
        MvMenu::CloseAllMenus();
        MvMenu::SetMainWindow(nullptr, nullptr);
        frame->Destroy();
        MvSettleEvents();
        MvMenu::ShutdownMenuSystem();
    }
    // Open, Save (checked), Disabled, ---, Recent >, Quit
    static MvMenu* FileMenu()
    {
        // Tests address the rows by index, and the separator takes one too: Auto-save is row 1,
        // the disabled row 2, the separator 3, the submenu 4 and Exit 5.
        MvMenu* menu = new MvMenu;
        menu->AppendItem(101, "Open Actor...\tCtrl+O");
        menu->AppendItem(102, "Auto-save\tCtrl+Shift+S");
        menu->CheckItem(102, true);
        menu->AppendItem(103, "Publish Animation Set");
        menu->EnableItem(103, false);
        menu->AppendSeparator();
        MvMenu* recent = new MvMenu;
        recent->AppendItem(5051, "/home/ana/actors/gwen.movara");
        // The parent takes the submenu over and deletes it along with itself, so callers delete
        // only the menu returned here.
        menu->AppendSubmenu(104, "Recent Files", recent);
        menu->AppendItem(105, "Exit\tAlt+F4");
        return menu;
    }
    // Calls the handler directly, so the outcome does not depend on which window has the keyboard
    // focus. The event carries no modifier keys.
    static bool Key(MvPopupMenu* popup, int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        return popup->HandleKey(event);
    }
    // Worked out from the panel at each call, because a window manager may put the frame somewhere
    // other than the place asked for.
    wxPoint Corner() const { return panel->ClientToScreen(wxPoint(20, 20)); }

    MvTesting::MvPrivateTempDir temp;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    // The three lists grow together, one entry for each command that reaches the frame, so equal
    // indexes describe the same command.
    std::vector<int> chosen;
    std::vector<int> menusOpenWhenChosen;
    std::vector<wxWindow*> captureWhenChosen;
};

TEST_F(MenuWindows, TheCheckMarkComesFromTheIconFolderWhileItsFileExists)
{
    // The icon is kept in static state, so one loaded earlier would hide the empty folder set on
    // the next line.
    MvMenuItem::ResetCheckIcon();
    MvStudioApp::InitRun(temp.Path(), temp.Path());
    {
        // Creating an item is what triggers the search for the icon. A failed search is not final:
        // after the folder changes, the next item created finds the file.
        MvMenuItem item;
        EXPECT_FALSE(MvMenuItem::GetCheckIcon().IsOk()) << "no check.ico: no mark";
    }
    MvStudioApp::InitRun(MV_PROGRAM_FOLDER, temp.Path());
    MvMenuItem item;
    ASSERT_TRUE(MvMenuItem::GetCheckIcon().IsOk()) << "the next row looks again";
    EXPECT_EQ(MvMenuItem::GetCheckIcon().GetWidth(), 16);
    EXPECT_EQ(MvMenuItem::GetCheckIcon().GetHeight(), 16);
}

TEST_F(MenuWindows, APopupIsTheWidestRowPlus57WideWith18PixelRows)
{
    MvMenu* menu = FileMenu();
    ASSERT_EQ(MvMenu::Popup(menu, frame, Corner()), menu);
    // A screen DC with the menu font repeats the popup's own measuring. Label and accelerator are
    // measured as one joined string, and the gap between them is part of the fixed 57 pixels.
    wxScreenDC dc;
    dc.SetFont(MvMenu::GetMenuFont());
    int widest = 0;
    for (const MvMenuItem* item : menu->GetItems())
        widest = std::max(widest, dc.GetTextExtent(item->GetLabel() + item->GetAccelerator()).x);
    MvPopupMenu* popup = menu->GetPopup();
    ASSERT_NE(popup, nullptr);
    // The separator counts as a full row, so six rows give 18 * 6 + 2 = 110 pixels of height.
    EXPECT_EQ(popup->GetSize(), wxSize(widest + 20 + 37, 18 * 6 + 2));
    EXPECT_EQ(popup->GetScreenPosition(), Corner());
    EXPECT_EQ(popup->GetVisibleRows(), 6);
    EXPECT_FALSE(popup->IsOverflow());
    EXPECT_TRUE(MvMenu::IsMenuOpen(menu));
    EXPECT_TRUE(MvMenu::IsOpenMenuWindow(popup));
    MvMenu::CloseAllMenus();
    // Closing hides the popup without destroying it, so the pointer stays usable until the menu is
    // deleted.
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    delete menu;
}

TEST_F(MenuWindows, TheKeysWalkSelectableRowsAndEnterSendsTheRowsId)
{
    MvMenu* menu = FileMenu();
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    // No row is lit when a menu opens, which GetHighlightedRow reports as -1. Up from there goes
    // to the last row, Down to the first.
    EXPECT_TRUE(Key(popup, WXK_UP));
    EXPECT_EQ(popup->GetHighlightedRow(), 5) << "Up from none: the last row";
    Key(popup, WXK_DOWN);
    EXPECT_EQ(popup->GetHighlightedRow(), 0) << "wraps";
    // From row 0 the first Down reaches row 1; the second passes over rows 2 and 3 and lands on 4.
    Key(popup, WXK_DOWN);
    Key(popup, WXK_DOWN);
    EXPECT_EQ(popup->GetHighlightedRow(), 4) << "the disabled row and the separator are skipped";
    // A submenu row has nothing to send, so Enter leaves the menu open. Right is the key that
    // opens the submenu.
    Key(popup, WXK_RETURN);
    EXPECT_TRUE(chosen.empty()) << "Enter on a submenu row does nothing";
    EXPECT_TRUE(MvMenu::IsMenuOpen(menu));
    // The way back skips the same two rows: 4, then 1, then 0.
    Key(popup, WXK_UP);
    Key(popup, WXK_UP);
    EXPECT_EQ(popup->GetHighlightedRow(), 0);
    Key(popup, 'x');
    EXPECT_EQ(popup->GetHighlightedRow(), 0) << "other keys are swallowed";
    Key(popup, WXK_RETURN);
    // The id is already here without settling events, so the command is handled inside the key
    // call itself.
    EXPECT_EQ(chosen, std::vector<int>{101});
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    EXPECT_FALSE(popup->IsShown());
    // The command ran with the menus closed and the mouse free, so a modal
    // dialog it opens gets the clicks.
    EXPECT_EQ(menusOpenWhenChosen, std::vector<int>{0});
    EXPECT_EQ(captureWhenChosen, std::vector<wxWindow*>{nullptr});
    delete menu;
}

TEST_F(MenuWindows, RightOpensASubmenuAtItsFirstRowAndLeftClosesIt)
{
    MvMenu* menu = FileMenu();
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    // Two presses from no row: 5, then 4, the submenu's row.
    Key(popup, WXK_UP);
    Key(popup, WXK_UP);
    ASSERT_EQ(popup->GetHighlightedRow(), 4);
    Key(popup, WXK_RIGHT);
    MvMenu* recent = menu->GetItems()[4]->GetSubmenu();
    ASSERT_EQ(popup->GetOpenSubmenu(), recent);
    ASSERT_EQ(MvMenu::GetOpenMenuCount(), 2);
    MvPopupMenu* sub = recent->GetPopup();
    EXPECT_EQ(sub->GetHighlightedRow(), 0);
    // GetRight is the last pixel column inside the parent, so the submenu overlaps it by one
    // pixel. Its top lines up with row 4, 18 * 4 = 72 pixels below the parent's top.
    EXPECT_EQ(sub->GetScreenPosition(), wxPoint(popup->GetScreenRect().GetRight(), Corner().y + 18 * 4));
    // Choosing in a submenu closes the whole chain, the parent included.
    Key(sub, WXK_RETURN);
    EXPECT_EQ(chosen, std::vector<int>{5051});
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    // The menu reuses its popup, so the earlier pointer still serves. The light starts from no row
    // again, which is why two Ups reach row 4 once more.
    MvMenu::Popup(menu, frame, Corner());
    Key(popup, WXK_UP);
    Key(popup, WXK_UP);
    Key(popup, WXK_RIGHT);
    // Left closes just the submenu and makes the parent the active popup again, ready for the
    // Escape below.
    Key(recent->GetPopup(), WXK_LEFT);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 1);
    EXPECT_EQ(popup->GetOpenSubmenu(), nullptr);
    EXPECT_EQ(MvMenu::GetActivePopup(), popup);
    Key(popup, WXK_ESCAPE);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    delete menu;
}

TEST_F(MenuWindows, EnterOnADisabledRowOrASeparatorDoesNothing)
{
    MvMenu* menu = FileMenu();
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    // Disabled rows cannot be reached by the keys; the pointer can light a
    // separator's or a disabled row's place.
    wxMouseEvent motion(wxEVT_MOTION);
    // Height 41 falls in row 2, since 41 / 18 is 2 with 5 left over. The 5 keeps the point well
    // inside the row.
    motion.SetPosition(wxPoint(40, 18 * 2 + 5));
    motion.SetEventObject(popup);
    // Sent through GetEventHandler so that handlers pushed onto the window see the event too, as
    // they would a real one.
    popup->GetEventHandler()->ProcessEvent(motion);
    EXPECT_EQ(popup->GetHighlightedRow(), 2);
    Key(popup, WXK_RETURN);
    // Height 59 is in row 3, the separator. Only the effect of Enter is checked there, not whether
    // the row lights up.
    motion.SetPosition(wxPoint(40, 18 * 3 + 5));
    popup->GetEventHandler()->ProcessEvent(motion);
    Key(popup, WXK_RETURN);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(MvMenu::IsMenuOpen(menu));
    delete menu;
}

TEST_F(MenuWindows, EachShowAsksTheOwnersForEveryRowsStateInOrder)
{
    std::vector<int> asked;
    frame->Bind(wxEVT_UPDATE_UI, [&](wxUpdateUIEvent& event) {
        asked.push_back(event.GetId());
        if (event.GetId() == 103)
            event.Enable(true);
    });
    MvMenu* menu = FileMenu();
    // Without a bar the menu stands alone, and the rows' states are still asked for when it opens.
    menu->SetMenubar(nullptr);
    MvMenu::Popup(menu, frame, Corner());
    // The separator takes part with id -1. The submenu's row is asked about as 104, but its inner
    // row 5051 is not, because that submenu has not been shown.
    EXPECT_EQ(asked, (std::vector<int>{101, 102, 103, -1, 104, 105}));
    delete menu;
}

TEST_F(MenuWindows, LeavingOverARowWithAnOpenSubmenuKeepsItLit)
{
    MvMenu* menu = FileMenu();
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    // Sends one pointer event, then gives the mouse back if the popup took it, so that a capture
    // does not carry over into the next step.
    auto send = [&](wxEventType type, const wxPoint& point) {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(popup);
        popup->GetEventHandler()->ProcessEvent(event);
        if (popup->HasCapture())
            popup->ReleaseMouse();
    };
    send(wxEVT_MOTION, wxPoint(40, 18 * 4 + 5));
    ASSERT_EQ(popup->GetHighlightedRow(), 4);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 2) << "the pointer opens the submenu";
    // Just past the right edge at the height of row 4 is the way a pointer leaves when it heads
    // for the submenu. Losing the light there would unmark the row the submenu belongs to.
    send(wxEVT_LEAVE_WINDOW, wxPoint(popup->GetClientSize().x + 5, 18 * 4 + 5));
    EXPECT_EQ(popup->GetHighlightedRow(), 4);
    send(wxEVT_MOTION, wxPoint(40, 5));
    EXPECT_EQ(popup->GetHighlightedRow(), 0);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 1) << "moving to another row closes the submenu";
    // Row 0 has no submenu open, so leaving it, here by the left edge, clears the light.
    send(wxEVT_LEAVE_WINDOW, wxPoint(-5, 5));
    EXPECT_EQ(popup->GetHighlightedRow(), -1) << "a plain row loses its light";
    delete menu;
}

TEST_F(MenuWindows, AMenuTallerThanTheScreenShowsTheBandsAndNeverScrolls)
{
    MvMenu* menu = new MvMenu;
    // 200 rows need about 3600 pixels, more than the work areas this test expects to meet.
    for (int i = 0; i < 200; ++i)
        menu->AppendItem(1000 + i, wxString::Format("Row %d", i));
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    // GetFromWindow gives a negative index when the frame is on no display; the first display is
    // used then.
    const wxRect work = wxDisplay(static_cast<unsigned>(wxDisplay::GetFromWindow(frame) < 0 ? 0 : wxDisplay::GetFromWindow(frame))).GetClientArea();
    EXPECT_EQ(popup->GetSize().y, work.height);
    EXPECT_EQ(popup->GetScreenPosition().y, work.y);
    EXPECT_TRUE(popup->IsOverflow());
    // One row fewer than would fit, as the bands need room. A work area 768 pixels high gives 768
    // / 18 = 42, so 41 rows are visible.
    EXPECT_EQ(popup->GetVisibleRows(), work.height / 18 - 1);
    // The first Down goes from no row to row 0, so 150 presses end on row 149.
    for (int i = 0; i < 150; ++i)
        Key(popup, WXK_DOWN);
    EXPECT_EQ(popup->GetHighlightedRow(), 149) << "the keys reach rows that are not drawn";
    // Only the top 40 pixels are painted, enough to hold the upper band. The pixel at (60, 3) lies
    // inside it and must be pure red.
    const wxImage picture = MvRenderToImage(popup->GetSize().x, 40, [&](wxDC& dc) { popup->PaintTo(dc); });
    EXPECT_EQ(wxColour(picture.GetRed(60, 3), picture.GetGreen(60, 3), picture.GetBlue(60, 3)), *wxRED);
    delete menu;
}

TEST_F(MenuWindows, AnOutsideClickClosesEveryMenuAndReachesTheWindowBeneath)
{
    std::vector<wxPoint> clicks;
    panel->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) { clicks.push_back(event.GetPosition()); });
    MvMenu* menu = FileMenu();
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    Key(popup, WXK_UP);
    Key(popup, WXK_UP);
    Key(popup, WXK_RIGHT);
    ASSERT_EQ(MvMenu::GetOpenMenuCount(), 2);
    // The point has to be on the panel but clear of both open menus, or the press would count as a
    // click on a row.
    const wxPoint target = panel->ClientToScreen(wxPoint(500, 300));
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    // An open popup receives presses from outside its own area, given in its own coordinates, so
    // the panel point is converted to them.
    press.SetPosition(popup->ScreenToClient(target));
    press.SetEventObject(popup);
    popup->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    EXPECT_FALSE(popup->IsShown());
    // The menus are closed as soon as the press is handled, but the click for the window beneath
    // arrives as a later event. Without this wait the list would still be empty.
    MvSettleEvents();
    // Exactly one click, so the press is neither lost nor delivered twice, and its position is in
    // the panel's own coordinates.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], wxPoint(500, 300));
    delete menu;
}

// The handlers between a window and its own: at most a few, so a chain that
// loops (a handler pushed twice) shows as more than the limit.
int HandlersBefore(wxWindow* window)
{
    int count = 0;
    // A window with nothing pushed is its own event handler and gives 0. In a loop the walk stops
    // at 21: the test passes at 20, one more is counted, and then it fails.
    for (wxEvtHandler* handler = window->GetEventHandler(); handler != window && count <= 20;
         handler = handler->GetNextHandler())
        ++count;
    return count;
}

// A view's context menu shown again while it is open (a second right
// click) pushed its handlers a second time; the chain looped and the next
// event hung the studio.
TEST_F(MenuWindows, AMenuShownAgainWhileOpenKeepsEachHandlerOnce)
{
    MvMenu::SetMainWindow(frame, nullptr);
    MvMenu* menu = FileMenu();
    menu->ShowPopup(panel, Corner());
    MvSettleEvents();
    MvPopupMenu* popup = menu->GetPopup();
    ASSERT_NE(popup, nullptr);
    // The windows the popup listens on: its own (or its first child's) and
    // the focus's.
    std::vector<wxWindow*> windows{popup->GetChildren().empty() ? static_cast<wxWindow*>(popup)
                                                                : popup->GetChildren().front()};
    // One showing pushes one handler, the normal state that the second showing must keep.
    EXPECT_EQ(HandlersBefore(windows.front()), 1);
    menu->ShowPopup(panel, Corner() + wxPoint(30, 40));
    MvSettleEvents();
    // The focus may have moved with the second showing, or be on no window of the program, so it
    // is looked up afterwards and added only when there is one.
    if (wxWindow* focus = wxWindow::FindFocus())
        windows.push_back(focus);
    // The focus window may have no handler pushed at all, hence at most one and not exactly one.
    for (wxWindow* window : windows)
        EXPECT_LE(HandlersBefore(window), 1) << window->GetName();
    EXPECT_TRUE(popup->IsShown());
    MvMenu::CloseAllMenus();
    MvSettleEvents();
    delete menu;
}

TEST_F(MenuWindows, TheOpenChainClosesFromAMenuDownAndForgetsDestroyedMenus)
{
    MvMenu* first = new MvMenu;
    MvMenu* second = new MvMenu;
    MvMenu* third = new MvMenu;
    third->AppendItem(3, "c");
    // The chain is built from the innermost menu outwards; deleting first later takes the other
    // two with it.
    second->AppendSubmenu(2, "b", third);
    first->AppendSubmenu(1, "a", second);
    MvMenu::Popup(first, frame, Corner());
    // Only the first menu needs a Down. A submenu opened with Right has its first row lit already,
    // so the next Right opens the third menu at once.
    Key(first->GetPopup(), WXK_DOWN);
    Key(first->GetPopup(), WXK_RIGHT);
    Key(second->GetPopup(), WXK_RIGHT);
    ASSERT_EQ(MvMenu::GetOpenMenuCount(), 3);
    // Closes second and everything opened from it, which takes the count from 3 to 1.
    MvMenu::CloseMenusFrom(second);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 1);
    EXPECT_TRUE(MvMenu::IsMenuOpen(first));
    EXPECT_FALSE(second->GetPopup()->IsShown());
    // A second Popup of an open menu only moves it.
    Key(first->GetPopup(), WXK_DOWN);
    MvMenu::Popup(first, frame, Corner() + wxPoint(30, 10));
    EXPECT_EQ(first->GetPopup()->GetScreenPosition(), Corner() + wxPoint(30, 10));
    // Its single row was lit before the move and still is. A fresh showing would have started with
    // no row lit.
    EXPECT_EQ(first->GetPopup()->GetHighlightedRow(), 0);
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 1);
    const int menus = MvMenu::GetMenuCount();
    // Deleted while open, the menu leaves the open list by itself. The total falls by three
    // because second and third belong to it.
    delete first;
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    EXPECT_EQ(MvMenu::GetMenuCount(), menus - 3);
    MvSettleEvents();
}

TEST_F(MenuWindows, AnOpenMenuWithCheckedDisabledAndSeparatorRows)
{
    MvMenu* menu = FileMenu();
    MvMenu::Popup(menu, frame, Corner());
    MvPopupMenu* popup = menu->GetPopup();
    Key(popup, WXK_DOWN);
    // The row's light fades in with real time. The wait lets the fade finish and UpdateAll then
    // applies its last colour; without them the picture could catch a colour halfway.
    wxMilliSleep(400);
    popup->GetFader().UpdateAll();
    const wxSize size = popup->GetSize();
    // The popup paints into an image and not onto the screen, so windows lying over it cannot
    // change the result.
    const wxImage picture = MvRenderToImage(size.x, size.y, [&](wxDC& dc) { popup->PaintTo(dc); });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "menu-popup", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
    delete menu;
}

// The bar owns the menus appended to it, so these tests delete only menus that it refused or
// handed back.
class MenubarWindows : public MenuWindows
{
protected:
    void SetUp() override
    {
        MenuWindows::SetUp();
        // A skip in the base SetUp returns only from the base, so this function has to stop by
        // itself when there is no frame.
        if (!frame)
            return;
        bar = new MvMenubar(frame);
        bar->SetSize(0, 0, 700, MvMenubar::kHeight);
        // The bar must exist before it is named as the main window's bar. TearDown clears both
        // pointers before the frame and the bar go.
        MvMenu::SetMainWindow(frame, bar);
        for (const char* title : {"File", "Edit", "Help"})
            ASSERT_TRUE(bar->AppendMenu(title == std::string("File") ? FileMenu() : Simple(title), title));
    }
    static MvMenu* Simple(const char* title)
    {
        MvMenu* menu = new MvMenu;
        // Edit gets the id 201 and every other title 301, so a script menu made here shares its id
        // with Help.
        menu->AppendItem(std::string(title) == "Edit" ? 201 : 301, wxString(title) + " something");
        return menu;
    }
    // A title takes its text's width plus 20 pixels, measured in the system's GUI font and not in
    // the menu font. Text 24 pixels wide makes an entry of 44.
    int TitleWidth(const wxString& title) const
    {
        wxClientDC dc(bar);
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        return dc.GetTextExtent(title).x + 20;
    }
    // The point is in the bar's own coordinates. Calling the handler directly passes by any popup
    // that holds the mouse; the test of a press through the popup covers that way.
    void Mouse(wxEventType type, const wxPoint& point)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(bar);
        bar->HandleMouse(event);
    }
    MvMenubar* bar = nullptr;
};

TEST_F(MenubarWindows, TitlesStartAtEightAndFollowEachOther)
{
    ASSERT_EQ(bar->GetEntryCount(), 3);
    EXPECT_EQ(bar->GetEntry(0).rect, wxRect(8, 0, TitleWidth("File"), 22));
    EXPECT_EQ(bar->GetEntry(1).rect.x, 8 + TitleWidth("File"));
    EXPECT_EQ(bar->GetEntry(2).rect.x, 8 + TitleWidth("File") + TitleWidth("Edit"));
    EXPECT_EQ(bar->GetEntry(2).rect.width, TitleWidth("Help"));
    MvMenu* duplicate = new MvMenu;
    // A title already on the bar is refused whether the menu is appended or inserted as a script
    // menu. A refused menu stays with the caller, who deletes it.
    EXPECT_FALSE(bar->AppendMenu(duplicate, "Edit"));
    EXPECT_FALSE(bar->InsertScriptMenu(duplicate, "Edit"));
    EXPECT_EQ(bar->GetEntryCount(), 3);
    delete duplicate;
    EXPECT_EQ(bar->FindMenu("File")->GetMenubar(), bar);
    EXPECT_EQ(bar->FindMenu("File")->GetItems()[4]->GetSubmenu()->GetMenubar(), bar) << "reaches submenus";
    // The search goes down into submenus: 5051 sits below Recent Files, not in a menu of the bar
    // itself.
    EXPECT_EQ(bar->FindItem(5051)->GetLabel(), "/home/ana/actors/gwen.movara");
    // Titles are compared with their case, and -1 means not found.
    EXPECT_EQ(bar->IndexOf("help"), -1);
}

TEST_F(MenubarWindows, ScriptMenusGoBeforeTheLastTitleAndOnlyTheyCanBeRemoved)
{
    // The script menu must take over this position and Help must return to it, so it is noted
    // before anything changes.
    const int helpX = bar->GetEntry(2).rect.x;
    MvMenu* script = Simple("Scripts");
    ASSERT_TRUE(bar->InsertScriptMenu(script, "My Tools"));
    ASSERT_EQ(bar->IndexOf("My Tools"), 2);
    EXPECT_EQ(bar->GetEntry(2).rect.x, helpX);
    EXPECT_EQ(bar->GetEntry(3).rect.x, helpX + TitleWidth("My Tools"));
    EXPECT_FALSE(bar->RemoveScriptMenu("File")) << "the main window's menu stays";
    EXPECT_FALSE(bar->RemoveScriptMenu("Nope"));
    ASSERT_TRUE(bar->RemoveScriptMenu("My Tools"));
    EXPECT_EQ(bar->GetEntry(2).rect.x, helpX) << "no gap remains";
    EXPECT_EQ(script->GetMenubar(), nullptr);
    delete script;  // given back to the caller
}

TEST_F(MenubarWindows, AClickOpensATitlesMenuRightBelowItAndASecondClickClosesIt)
{
    const wxRect file = bar->GetEntry(0).rect;
    Mouse(wxEVT_LEFT_DOWN, file.GetPosition() + wxPoint(5, 5));
    MvMenu* menu = bar->FindMenu("File");
    ASSERT_TRUE(MvMenu::IsMenuOpen(menu));
    // The popup's corner is at the title's left edge and at 22, the bar's height, so the two touch
    // without a gap.
    EXPECT_EQ(menu->GetPopup()->GetScreenPosition(), bar->ClientToScreen(wxPoint(file.x, 22)));
    EXPECT_TRUE(bar->GetEntry(0).highlighted);
    Mouse(wxEVT_LEFT_UP, file.GetPosition() + wxPoint(5, 5));
    // Moving along the bar with a menu open switches menus.
    Mouse(wxEVT_MOTION, bar->GetEntry(1).rect.GetPosition() + wxPoint(5, 5));
    EXPECT_TRUE(MvMenu::IsMenuOpen(bar->FindMenu("Edit")));
    EXPECT_FALSE(MvMenu::IsMenuOpen(menu));
    // The pointer has just opened Edit by moving, so this press meets a title that is already open
    // and closes it.
    Mouse(wxEVT_LEFT_DOWN, bar->GetEntry(1).rect.GetPosition() + wxPoint(5, 5));
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    // With no menu open the pointer only highlights.
    Mouse(wxEVT_MOTION, bar->GetEntry(2).rect.GetPosition() + wxPoint(5, 5));
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
    EXPECT_TRUE(bar->GetEntry(2).highlighted);
    // This point is to the right of the last title, where a press has no menu to open.
    Mouse(wxEVT_LEFT_DOWN, wxPoint(650, 10));
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
}

// Two quick clicks on a title: the toolkit sends the second press as a
// double click, and the bar took no notice of it; the menu stayed open.
TEST_F(MenubarWindows, TheSecondPressOnAnOpenTitleClosesItEvenAsADoubleClick)
{
    const wxPoint file = bar->GetEntry(0).rect.GetPosition() + wxPoint(5, 5);
    for (const wxEventType second : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
    {
        SCOPED_TRACE(second == wxEVT_LEFT_DOWN ? "press" : "double click");
        Mouse(wxEVT_LEFT_DOWN, file);
        Mouse(wxEVT_LEFT_UP, file);
        ASSERT_TRUE(MvMenu::IsMenuOpen(bar->FindMenu("File")));
        Mouse(second, file);
        Mouse(wxEVT_LEFT_UP, file);
        EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
        // Gives the second round a closed start even if the first one left a menu open.
        MvMenu::CloseAllMenus();
    }
}

// With a title's menu open its popup holds the mouse, so a press on the bar
// reaches the popup first; the popup closes the menus and hands the press
// on. On the open title itself that press only closes: handed on, the bar
// opened the menu again.
TEST_F(MenubarWindows, APressOnTheBarThroughTheOpenPopupClosesOrSwitches)
{
    const struct
    {
        const char* pressed;
        // The title whose menu is open afterwards, null when none should be. A null in pressed
        // stands for the bar's empty end.
        const char* opens;
    } cases[] = {{"File", nullptr}, {"Edit", "Edit"}, {nullptr, nullptr}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.pressed ? each.pressed : "the bar's empty end");
        Mouse(wxEVT_LEFT_DOWN, bar->GetEntry(0).rect.GetPosition() + wxPoint(5, 5));
        Mouse(wxEVT_LEFT_UP, bar->GetEntry(0).rect.GetPosition() + wxPoint(5, 5));
        MvPopupMenu* popup = bar->FindMenu("File")->GetPopup();
        ASSERT_TRUE(popup && popup->IsShown());
        const wxPoint at = each.pressed ? bar->GetEntry(bar->IndexOf(each.pressed)).rect.GetPosition() + wxPoint(5, 5)
                                        : wxPoint(650, 10);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        // The bar point goes to screen coordinates and from there to the popup's. The File press
        // at (13, 5) lies 17 pixels above the popup's top edge at 22, so its height becomes
        // negative.
        press.SetPosition(popup->ScreenToClient(bar->ClientToScreen(at)));
        press.SetEventObject(popup);
        popup->GetEventHandler()->ProcessEvent(press);
        // The popup hands the press on to the bar through later events, so Edit's menu opens only
        // while these are being handled.
        MvSettleEvents();
        ASSERT_EQ(MvMenu::GetOpenMenuCount(), each.opens ? 1 : 0);
        if (each.opens)
        {
            EXPECT_TRUE(MvMenu::IsMenuOpen(bar->FindMenu(each.opens)));
        }
        MvMenu::CloseAllMenus();
    }
}

TEST_F(MenubarWindows, LeftAndRightWrapAroundTheBar)
{
    Mouse(wxEVT_LEFT_DOWN, bar->GetEntry(0).rect.GetPosition() + wxPoint(5, 5));
    MvPopupMenu* popup = bar->FindMenu("File")->GetPopup();
    // With no submenu to close, Left moves on to the neighbouring title's menu.
    Key(popup, WXK_LEFT);
    EXPECT_TRUE(MvMenu::IsMenuOpen(bar->FindMenu("Help"))) << "Left on the first wraps to the last";
    Key(bar->FindMenu("Help")->GetPopup(), WXK_RIGHT);
    EXPECT_TRUE(MvMenu::IsMenuOpen(bar->FindMenu("File"))) << "Right on the last wraps to the first";
    EXPECT_TRUE(bar->GetEntry(0).highlighted);
    EXPECT_FALSE(bar->GetEntry(2).highlighted);
    // Choosing clears the bar's highlight.
    Key(popup, WXK_DOWN);
    Key(popup, WXK_RETURN);
    EXPECT_EQ(chosen, std::vector<int>{101});
    for (int i = 0; i < bar->GetEntryCount(); ++i)
        EXPECT_FALSE(bar->GetEntry(i).highlighted) << i;
}

TEST_F(MenubarWindows, UpdateUIWritesTheEnabledStateIntoTheItems)
{
    wxUpdateUIEvent update(103);
    // Item 103 starts out disabled, so an enabled item afterwards can only come from this event.
    update.Enable(true);
    bar->ApplyUpdateUI(update);
    EXPECT_TRUE(bar->FindItem(103)->IsEnabled());
    // An id that no menu holds must simply be passed over; reaching the end of the test is the
    // check.
    wxUpdateUIEvent unknown(9999);
    bar->ApplyUpdateUI(unknown);
}

TEST_F(MenubarWindows, TheBarWithItsOpenTitle)
{
    // The new title goes in at index 2, before Help, so index 1 is still Edit for the press that
    // follows.
    bar->InsertScriptMenu(Simple("Scripts"), "Scripts");
    Mouse(wxEVT_LEFT_DOWN, bar->GetEntry(1).rect.GetPosition() + wxPoint(5, 5));
    const wxImage picture = MvRenderToImage(360, 22, [&](wxDC& dc) { bar->PaintTo(dc); });
    const MvScreenshotResult result = MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "menubar", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

bool HaveXdotool()
{
    // The shell's command -v succeeds only when the program is on the search path; its output is
    // thrown away.
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

// Runs the shell line in the background while the toolkit handles events;
// its exit status, 124 after 30 seconds.
int RunWhileHandlingEvents(const std::string& line)
{
    // The whole line is one argument to sh, so its spaces and words are split there. The
    // surrounding timeout ends a hanging script with status 124.
    const char* argv[] = {"timeout", "30", "sh", "-c", line.c_str(), nullptr};
    pid_t pid = -1;
    // posix_spawnp returns an error number instead of setting errno, so anything but 0 means that
    // nothing was started.
    if (posix_spawnp(&pid, "timeout", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    int status = 0;
    // With WNOHANG the call gives 0 while the child runs. A blocking wait would stop the toolkit
    // from handling the clicks the child sends, and the menu would never open.
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        wxYield();
        wxMilliSleep(10);
    }
    // The last click may still be on its way when the child ends, so remaining events are handled
    // before the status is returned.
    MvSettleEvents(30);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(MenubarWindows, APersonClicksATitleAndThenARow)
{
    if (!HaveXdotool())
        GTEST_SKIP() << "no xdotool";
    // The clicks land on whatever window is uppermost at that point, so the frame has to be in
    // front.
    frame->Raise();
    MvSettleEvents(20);
    const wxPoint title = bar->ClientToScreen(bar->GetEntry(1).rect.GetPosition() + wxPoint(8, 10));
    // The menu opens 22 pixels below the bar's top and a row is 18 high, so 22 + 9 aims at the
    // middle of its first row.
    const wxPoint row = bar->ClientToScreen(wxPoint(bar->GetEntry(1).rect.x + 40, 22 + 9));
    // One xdotool call runs all the steps in turn. The pauses, 1.6 seconds together, give the bar
    // time to notice the pointer and the menu time to open before the second click.
    const std::string line = "xdotool mousemove " + std::to_string(title.x) + " " + std::to_string(title.y) +
                             " sleep 0.3 click 1 sleep 0.8 mousemove " + std::to_string(row.x) + " " +
                             std::to_string(row.y) + " sleep 0.5 click 1";
    ASSERT_EQ(RunWhileHandlingEvents(line), 0);
    // 201 is the id of Edit's only row.
    EXPECT_EQ(chosen, std::vector<int>{201});
    EXPECT_EQ(MvMenu::GetOpenMenuCount(), 0);
}

}  // namespace
