// The tab art's geometry without a window: the tab and clip polygons at the
// top and the bottom, the room beside a bitmap and a close button, caption
// shortening with "...", the dock art's base colour, and the tab hover
// changes the notebook announces.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ui/controls/MvStudioAuiDockArtProvider.h"
#include "ui/controls/MvTabHoverTracker.h"
#include "ui/controls/MvTabLayout.h"

using namespace KelbruEnt::Mien;

namespace
{

using Polygon = std::array<wxPoint, 6>;

TEST(TabLayout, TabsAtTheTopAndTheBottom)
{
    MvTabLayoutInput input;
    input.inRect = wxRect(10, 0, 300, 26);
    input.tabWidth = 100;
    input.tabCtrlHeight = 26;
    input.textHeight = 14;
    const MvTabLayout top = MvLayOutTab(input);
    // h = 26 - 3, y = 0 + 26 - 23.
    EXPECT_EQ(top.tab, wxRect(10, 3, 100, 23));
    EXPECT_EQ(top.clipWidth, 100);
    EXPECT_EQ(top.clip, (Polygon{wxPoint(10, 23), wxPoint(10, 5), wxPoint(12, 3), wxPoint(109, 3), wxPoint(111, 5),
                                 wxPoint(111, 23)}));
    EXPECT_EQ(top.outline, (Polygon{wxPoint(10, 22), wxPoint(10, 5), wxPoint(12, 3), wxPoint(108, 3),
                                    wxPoint(110, 5), wxPoint(110, 22)}));
    EXPECT_EQ(top.drawnTop, 5);
    EXPECT_EQ(top.drawnHeight, 17);
    EXPECT_EQ(top.fill, wxRect(10, 4, 100, 20));
    EXPECT_EQ(top.textStart, 18);
    EXPECT_EQ(top.textRoom, 92);
    EXPECT_EQ(top.TextPosition(40), wxPoint(10 + 50 - 20, 5 + 8 - 7));

    input.bottom = true;
    const MvTabLayout bottom = MvLayOutTab(input);
    EXPECT_EQ(bottom.clip, (Polygon{wxPoint(10, 3), wxPoint(10, 20), wxPoint(12, 23), wxPoint(108, 23),
                                    wxPoint(111, 20), wxPoint(111, 3)}));
    EXPECT_EQ(bottom.outline, (Polygon{wxPoint(10, 3), wxPoint(10, 20), wxPoint(12, 22), wxPoint(108, 22),
                                       wxPoint(110, 20), wxPoint(110, 3)}));
    EXPECT_EQ(bottom.drawnTop, 20);
    EXPECT_EQ(bottom.drawnHeight, -17);
}

TEST(TabLayout, ATabPastTheRoomIsClippedAndABitmapAndCloseButtonTakeTextRoom)
{
    MvTabLayoutInput input;
    input.inRect = wxRect(0, 0, 60, 26);
    input.tabWidth = 100;
    input.tabCtrlHeight = 26;
    input.bitmapSize = wxSize(16, 16);
    input.closeWidth = 16;
    const MvTabLayout layout = MvLayOutTab(input);
    EXPECT_EQ(layout.clipWidth, 60);
    EXPECT_EQ(layout.clip[3], wxPoint(59, 3));
    EXPECT_EQ(layout.outline[3], wxPoint(98, 3));
    EXPECT_EQ(layout.bitmap, wxPoint(8, 5 + 8 - 8));
    EXPECT_EQ(layout.textStart, 8 + 16 + 3);
    EXPECT_EQ(layout.textRoom, 100 - 27 - 16);
}

TEST(TabLayout, CaptionsAreShortenedWithDots)
{
    // Every character 7 pixels wide.
    const auto measure = [](const wxString& text) { return static_cast<int>(text.length()) * 7; };
    struct Case
    {
        const char* caption;
        int width;
        const char* shown;
    } cases[] = {
        {"Preview", 49, "Preview"}, {"Preview", 48, "Pre..."}, {"Preview", 42, "Pre..."},
        {"Preview", 41, "Pr..."},   {"Preview", 21, "..."},    {"Preview", 5, "..."},
        {"", 0, ""},                {"Face Graph", 70, "Face Graph"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvShortenCaption(c.caption, c.width, measure), c.shown) << c.caption << " in " << c.width;
}

TEST(DockArt, AVeryLightFaceIsDarkenedTo92PerCent)
{
    EXPECT_EQ(MvStudioAuiDockArtProvider::BaseColourFor(wxColour(100, 110, 120)), wxColour(100, 110, 120));
    EXPECT_EQ(MvStudioAuiDockArtProvider::BaseColourFor(wxColour(235, 235, 235)), wxColour(235, 235, 235));
    const wxColour light = MvStudioAuiDockArtProvider::BaseColourFor(wxColour(236, 235, 235));
    EXPECT_LT(light.Red(), 236);
    EXPECT_NEAR(light.Red(), 236 * 0.92, 1.0);
}

TEST(TabHover, MovesBetweenTabsLeaveTheOldAndEnterTheNew)
{
    MvTabHoverTracker tracker;
    const int a = 0, b = 0;
    struct Step
    {
        const void* control;
        int tab;  // -2: the pointer leaves the control
        int left;
        int entered;
    } steps[] = {
        {&a, 1, -1, 1}, {&a, 1, -1, -1}, {&a, 2, 1, 2}, {&a, -1, 2, -1}, {&a, 0, -1, 0},
        {&b, 3, -1, 3}, {&a, -2, 0, -1}, {&a, -2, -1, -1}, {&b, 3, -1, -1},
    };
    for (const Step& step : steps)
    {
        const MvTabHoverChange change =
            step.tab == -2 ? tracker.Leave(step.control) : tracker.Move(step.control, step.tab);
        EXPECT_EQ(change.left, step.left);
        EXPECT_EQ(change.entered, step.entered);
    }
    EXPECT_EQ(tracker.Hovered(&b), 3);
    tracker.Move(&a, 4);
    tracker.KeepOnly({&a});
    EXPECT_EQ(tracker.Hovered(&a), 4);
    EXPECT_EQ(tracker.Hovered(&b), -1);
    tracker.Forget(&a);
    EXPECT_EQ(tracker.Hovered(&a), -1);
}

}  // namespace
