// Where a popup menu goes and which rows it shows, without a window: the
// nearest monitor, fitting onto the work area, the overflow bands, the
// row under a point and the arrow keys' walk.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/controls/MvMenu.h"
#include "ui/controls/MvPopupMenuGeometry.h"

using namespace KelbruEnt::Mien;

namespace
{

// With the work area starting at 0,0, its far edges are simply 1600 and 1200, so expected
// positions can be worked out as edge minus menu size.
const wxRect kScreen(0, 0, 1600, 1200);

TEST(PopupMenuGeometry, TheNearestMonitorsWorkAreaAndNoneWithoutMonitors)
{
    // Each entry pairs a monitor's full rectangle with its work area. The first loses 30 pixels at
    // the top and the second 28 at the bottom, so a result that returned the full rectangle would
    // not match.
    const std::vector<MvMonitorArea> two = {
        {wxRect(0, 0, 1600, 1200), wxRect(0, 30, 1600, 1170)},
        {wxRect(1600, 0, 1024, 768), wxRect(1600, 0, 1024, 740)},
    };
    // The point lies on the monitor but above its work area, which starts at y 30. The answer is
    // still that whole work area.
    EXPECT_EQ(*MvNearestWorkArea(two, wxPoint(10, 10)), wxRect(0, 30, 1600, 1170));
    EXPECT_EQ(*MvNearestWorkArea(two, wxPoint(1700, 10)), wxRect(1600, 0, 1024, 740));
    EXPECT_EQ(*MvNearestWorkArea(two, wxPoint(5000, 100)), wxRect(1600, 0, 1024, 740)) << "off every screen";
    EXPECT_EQ(*MvNearestWorkArea(two, wxPoint(-500, -500)), wxRect(0, 30, 1600, 1170));
    EXPECT_FALSE(MvNearestWorkArea({}, wxPoint(10, 10)).has_value());
    // A monitor whose work area is empty counts as no answer, even for a point that lies on it.
    EXPECT_FALSE(MvNearestWorkArea({{wxRect(0, 0, 10, 10), wxRect()}}, wxPoint(1, 1)).has_value());
}

// One menu to place: the point and size asked for, and the position and size that must come out.
struct FitCase
{
    const char* name;
    wxPoint point;
    wxSize size;
    bool barMenu;
    bool rightToLeft;
    wxPoint position;
    wxSize fitted;
};

TEST(PopupMenuGeometry, FittingOntoTheWorkArea)
{
    // The edges are worked out from 1600 by 1200. At y 1000 a 300-pixel menu would end at 1300, so
    // a context menu moves up to 1200 - 300 = 900, while a bar menu flips above its bar to 1000 -
    // 22 - 300 = 678. An oversized menu starts at 0 and is cut to the screen; right to left puts
    // the right edge at the point, 500 - 200 = 300.
    const std::vector<FitCase> cases = {
        {"fits as asked", {100, 100}, {200, 300}, false, false, {100, 100}, {200, 300}},
        {"context menu at the bottom moves up", {100, 1000}, {200, 300}, false, false, {100, 900}, {200, 300}},
        {"bar menu opens above its 22-pixel bar", {100, 1000}, {200, 300}, true, false, {100, 678}, {200, 300}},
        {"too far right", {1500, 100}, {200, 300}, false, false, {1400, 100}, {200, 300}},
        {"left of the screen", {-50, 100}, {200, 300}, false, false, {0, 100}, {200, 300}},
        {"taller than the screen gets its height", {100, 100}, {200, 3602}, false, false, {100, 0}, {200, 1200}},
        {"wider than the screen", {100, 100}, {2000, 100}, false, false, {0, 100}, {1600, 100}},
        {"right to left opens leftwards", {500, 100}, {200, 100}, false, true, {300, 100}, {200, 100}},
    };
    for (const FitCase& c : cases)
    {
        MvPopupFitInput input;
        input.point = c.point;
        input.size = c.size;
        input.workArea = kScreen;
        input.barMenu = c.barMenu;
        // Set for the context menus too, which must ignore it: the one at y 1000 ends at 900, with
        // no 22 taken off.
        input.barClientHeight = 22;
        input.rightToLeft = c.rightToLeft;
        const MvPopupPlace place = MvFitPopup(input);
        EXPECT_EQ(place.position, c.position) << c.name;
        EXPECT_EQ(place.size, c.fitted) << c.name;
    }
}

TEST(PopupMenuGeometry, ASubmenuPushedOverItsParentMovesToTheParentsLeft)
{
    // GetRight is the last column inside the rectangle, 1300 + 250 - 1 = 1549. A 200-pixel submenu
    // there would end past 1600, and pulling it back to 1400 would cover the parent, so it goes to
    // 1300 - 200 = 1100.
    const wxRect parent(1300, 100, 250, 400);
    MvPopupFitInput input;
    input.point = wxPoint(parent.GetRight(), 136);
    input.size = wxSize(200, 100);
    input.workArea = kScreen;
    const MvPopupPlace place = MvPlacePopup(input, &parent);
    EXPECT_EQ(place.position, wxPoint(1100, 136));
    input.point = wxPoint(200, 136);
    // GetRight is 200 here, the same column as the submenu's left edge. That one shared column
    // must not count as covering the parent.
    const wxRect roomy(0, 100, 201, 400);
    EXPECT_EQ(MvPlacePopup(input, &roomy).position, wxPoint(200, 136)) << "beside its parent: unchanged";
}

TEST(PopupMenuGeometry, RowsThatFitAndTheOverflowBands)
{
    // Five rows of 18 pixels and 2 extra pixels make 92, the exact height at which no overflow is
    // reported.
    EXPECT_EQ(MvFitPopupRows(18 * 5 + 2, 5).rows, 5);
    EXPECT_FALSE(MvFitPopupRows(18 * 5 + 2, 5).overflow);
    const MvPopupRows tall = MvFitPopupRows(1200, 200);
    EXPECT_TRUE(tall.overflow);
    // 1200 / 18 gives 66 whole rows, and one is given up when the menu overflows, which leaves 65.
    EXPECT_EQ(tall.rows, 1200 / 18 - 1);
    // An empty menu must not take the overflow path, where 0 / 18 - 1 would give -1 rows.
    EXPECT_EQ(MvFitPopupRows(0, 0).rows, 0);
}

// Row numbers count separators and disabled items as well, so Open is 0, Sub is 3 and Quit is 4.
// Both tests below rely on this order.
class RowsFixture : public ::testing::Test
{
protected:
    // Open, ---, Disabled, Sub >, Quit
    void SetUp() override
    {
        menu.AppendItem(1, "Open");
        menu.AppendSeparator();
        menu.AppendItem(2, "Disabled");
        menu.EnableItem(2, false);
        menu.AppendSubmenu(3, "Sub", new MvMenu);
        menu.AppendItem(4, "Quit");
    }
    MvMenu menu;
};

TEST_F(RowsFixture, TheRowUnderAPoint)
{
    const wxSize client(120, 18 * 5 + 2);
    const MvArray<MvMenuItem*>& items = menu.GetItems();
    EXPECT_EQ(MvPopupHitRow({30, 0}, client, false, items, -1), 0);
    EXPECT_EQ(MvPopupHitRow({30, 17}, client, false, items, -1), 0);
    // Row 1 is the separator. The hit test reports it like other rows; skipping such rows is left
    // to the arrow keys' walk.
    EXPECT_EQ(MvPopupHitRow({30, 18}, client, false, items, -1), 1);
    EXPECT_EQ(MvPopupHitRow({30, 89}, client, false, items, -1), 4);
    // The client is 92 pixels high, so y 90 is still inside it, but 90 / 18 = 5 is past the last
    // row, 4.
    EXPECT_EQ(MvPopupHitRow({30, 90}, client, false, items, -1), -1) << "below the last row";
    EXPECT_EQ(MvPopupHitRow({10, 30}, client, false, items, -1), -1) << "the icon column";
    // The last argument names a row to hold on to. Row 3 has a submenu and is kept although the
    // pointer is at the height of row 1; row 0 has none, so the next call gives -1.
    EXPECT_EQ(MvPopupHitRow({10, 30}, client, false, items, 3), 3) << "an open submenu's row stays";
    EXPECT_EQ(MvPopupHitRow({10, 30}, client, false, items, 0), -1);
    EXPECT_EQ(MvPopupHitRow({30, 9}, client, true, items, -1), 0) << "the rows start below the band";
    EXPECT_EQ(MvPopupHitRow({30, 4}, client, true, items, -1), -1) << "on the band";
}

struct StepCase
{
    int highlighted;
    int step;
    int expected;
};

TEST_F(RowsFixture, UpAndDownWrapAndSkipSeparatorsAndDisabledRows)
{
    // A start of -1 means nothing is highlighted: down then takes the first row and up the last.
    // From 0, down passes the separator and the disabled row and lands on 3. The walk can also
    // start on the disabled row 2.
    const std::vector<StepCase> cases = {
        {-1, +1, 0}, {-1, -1, 4}, {0, +1, 3}, {3, +1, 4}, {4, +1, 0},
        {0, -1, 4}, {4, -1, 3}, {3, -1, 0}, {2, -1, 0}, {2, +1, 3},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(MvStepPopupHighlight(menu.GetItems(), c.highlighted, c.step), c.expected)
            << c.highlighted << " step " << c.step;
    EXPECT_EQ(MvFirstSelectableRow(menu.GetItems()), 0);
}

TEST(PopupMenuGeometry, NothingToHighlightInMenusWithoutSelectableRows)
{
    // With no row to land on, the wrapping walk has to end by itself and report -1, for a menu
    // without rows as well as for one whose rows cannot be chosen.
    MvMenu empty;
    EXPECT_EQ(MvStepPopupHighlight(empty.GetItems(), -1, +1), -1);
    EXPECT_EQ(MvStepPopupHighlight(empty.GetItems(), -1, -1), -1);
    MvMenu dead;
    dead.AppendSeparator();
    dead.AppendItem(1, "off");
    dead.EnableItem(1, false);
    dead.AppendSeparator();
    EXPECT_EQ(MvStepPopupHighlight(dead.GetItems(), -1, +1), -1);
    EXPECT_EQ(MvStepPopupHighlight(dead.GetItems(), -1, -1), -1);
    EXPECT_EQ(MvFirstSelectableRow(dead.GetItems()), -1);
    MvMenu single;
    single.AppendItem(1, "only");
    // The walk wraps round to the row it started from, so the result is 0 and not -1.
    EXPECT_EQ(MvStepPopupHighlight(single.GetItems(), 0, +1), 0) << "the highlight stays";
}

}  // namespace
