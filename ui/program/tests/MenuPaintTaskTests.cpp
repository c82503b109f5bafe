// The menus as the X server shows them on the real windowed studio: each
// menu's window, the first time it opens (from its title in the menu bar,
// as a submenu, or fitted onto the screen from a view), holds the menu's
// own painting, not the main window's pixels that were under it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/program/testing/MvStudioTask.h"
#include "ui/widgets/curveeditor/MvCurveLayout.h"

namespace {

using KelbruEnt::Mien::MvCurveLayout;
using MvTesting::MvScreenPoint;
using MvTesting::MvScreenRect;

// What the newest open menu's window shows: "painted" when its border is one
// colour all round, its icon column mostly the palette's column colour and
// the right edge of its text area mostly the text area's colour, else what
// is wrong. The picture is the screen's, read from the X server.
constexpr const char* kPaintCheck = R"PY(
def mvMenuPaint():
    shown = mvMenus()
    if not shown:
        return 'no menu open'
    popup = shown[-1]
    r = popup.GetScreenRect()
    width, step, data = mvShot(popup)
    if width != r.width or len(data) != width * r.height * step:
        return 'not wholly on the screen: %s' % r
    palette = MvStudio.getColorPalette()
    def rgb(name):
        c = palette[name]
        return (c.Red(), c.Green(), c.Blue())
    def at(x, y):
        i = (y * width + x) * step
        return (data[i + 2], data[i + 1], data[i])
    ring = [at(x, y) for x in range(width) for y in (0, r.height - 1)] + \
           [at(x, y) for x in (0, width - 1) for y in range(r.height)]
    if len(set(ring)) != 1:
        return 'border: %d colours' % len(set(ring))
    # Icons and separators cross the columns in a few rows.
    for name, x in (('PrimaryColourMedium', 2), ('BaseColour1', width - 3)):
        column = [at(x, y) for y in range(1, r.height - 1)]
        if 2 * column.count(rgb(name)) < len(column):
            return 'column %d: %s in %d of %d rows' % (x, name, column.count(rgb(name)), len(column))
    return 'painted'
)PY";

class MenuPaintTask : public MvTesting::MvStudioTask
{
};

// Fresh studio, no other input first: every title in turn, each menu's
// window mapped for the first time. A window that was never painted keeps
// what was under it for good, so the wait's limit only stops a hang.
TEST_F(MenuPaintTask, EveryMenuPaintsItsWindowTheFirstTimeItOpens)
{
    ASSERT_EQ(studio.Python(kPaintCheck), "");
    // The bar's empty end past its last title: a click there closes the menu.
    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvMenubar')");
    ASSERT_FALSE(bar.Empty());
    for (const char* title : {"File", "Edit", "View", "Actor", "Animation", "Tools", "Help"})
    {
        SCOPED_TRACE(title);
        const MvScreenRect place = studio.ScreenRect(std::string("mvMenuTitle('") + title + "')");
        ASSERT_FALSE(place.Empty());
        studio.Click(place.Centre());
        ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the menu did not open: " << last;
        EXPECT_TRUE(WaitForPython("mvMenuPaint()", "painted", 60)) << last;
        studio.Click({bar.x + bar.width - 20, bar.y + bar.height / 2});
        ASSERT_TRUE(WaitForPython("len(mvMenus())", "0")) << "the menu stayed open: " << last;
    }
    EXPECT_EQ(studio.Quit(), 0);
}

// The windows placed away from where they were asked for: a submenu beside
// its row, and a view's menu asked for at the screen's bottom right corner,
// which is fitted back onto the screen.
TEST_F(MenuPaintTask, ASubmenuAndAMenuFittedOntoTheScreenPaintTheirWindows)
{
    ASSERT_EQ(studio.Python(kPaintCheck), "");
    const MvScreenRect file = studio.ScreenRect("mvMenuTitle('File')");
    ASSERT_FALSE(file.Empty());
    studio.Click(file.Centre());
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the menu did not open: " << last;
    // File's row 10 is Export (separators count).
    studio.Move(studio.ScreenRect("mvMenuRow(10)").At(0.3, 0.5));
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "2")) << "the submenu did not open: " << last;
    EXPECT_TRUE(WaitForPython("mvMenuPaint()", "painted", 60)) << "the submenu: " << last;
    const MvScreenRect bar = studio.ScreenRect("mvFind(cls='MvMenubar')");
    ASSERT_FALSE(bar.Empty());
    studio.Click({bar.x + bar.width - 20, bar.y + bar.height / 2});
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "0")) << "the menus stayed open: " << last;

    // The curve editor's menu, away from every key; the main window is moved
    // so that the click lands 10 pixels from the screen's corner.
    Command("select -type \"animgroup\" -names \"Greetings\"");
    Command("select -type \"anim\" -names \"Wave\"");
    Command("select -type \"curve\" -names \"open\"");
    const std::vector<double> screen = MvTesting::MvNumbersIn(studio.Python("tuple(wx.Display(0).GetGeometry())"));
    ASSERT_EQ(screen.size(), 4u);
    const int right = static_cast<int>(screen[0] + screen[2]) - 10;
    const int bottom = static_cast<int>(screen[1] + screen[3]) - 10;
    const auto clickPoint = [&] {
        const MvScreenRect widget = studio.ScreenRect("mvTab('Curves')");
        return MvScreenPoint{widget.x + widget.width - 40,
                             widget.y + MvCurveLayout::kToolbarHeight + (widget.height - MvCurveLayout::kToolbarHeight) / 2};
    };
    const MvScreenPoint before = clickPoint();
    const MvScreenRect window = studio.ScreenRect("main");
    const std::string moved = std::to_string(window.x + right - before.x) + ", " + std::to_string(window.y + bottom - before.y);
    ASSERT_EQ(studio.Python("main.Move(" + moved + ")"), "None");
    ASSERT_TRUE(WaitForPython("tuple(main.GetScreenRect().GetPosition())", "(" + moved + ")")) << last;
    const MvScreenPoint at = clickPoint();
    ASSERT_EQ(at.x, right);
    ASSERT_EQ(at.y, bottom);
    studio.Click(at, 3);
    ASSERT_TRUE(WaitForPython("len(mvMenus())", "1")) << "the menu did not open: " << last;
    const MvScreenRect menu = studio.ScreenRect("mvMenus()[0]");
    EXPECT_LT(menu.x, at.x);
    EXPECT_LE(menu.x + menu.width, right + 10);
    EXPECT_LT(menu.y, at.y);
    EXPECT_LE(menu.y + menu.height, bottom + 10);
    EXPECT_TRUE(WaitForPython("mvMenuPaint()", "painted", 60)) << "the fitted menu: " << last;
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
