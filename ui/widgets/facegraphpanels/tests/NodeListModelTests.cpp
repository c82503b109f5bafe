// The node list's gestures, hit tests, visible rows and drag text.

#include <gtest/gtest.h>

#include "ui/widgets/facegraphpanels/MvNodeListModel.h"

namespace MvTesting {
namespace {

using namespace KelbruEnt::Mien;

// A list of seven rows without any window. Tests send it mouse and key events and read back the
// selection, the anchor and the returned reaction.
class NodeListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each width is seven units per character, so "jaw_delta" with nine characters is the
        // widest at 63.
        for (const char* name : {"open", "smile", "blink", "Jaw_Open", "Smile_L", "Smile_R", "jaw_delta"})
            list.Append(name, static_cast<int>(std::string(name).size()) * 7);
    }
    std::vector<int> Selected() const
    {
        std::vector<int> rows;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.IsSelected(i))
                rows.push_back(i);
        return rows;
    }

    MvNodeListModel list;
};

TEST_F(NodeListTest, ClicksShiftAndCtrl)
{
    // The two flags are Ctrl and then Shift, as the selections below show. The selection changes
    // on the press, but the notification comes with the release, so a drag can start in between.
    list.OnLeftDown(2, false, false);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_TRUE(list.IsDragArmed());
    EXPECT_TRUE(list.OnLeftUp().notify);
    EXPECT_FALSE(list.IsDragArmed());
    list.OnLeftDown(5, false, true);
    // Shift selects from the anchor to the clicked row and leaves the anchor at 2, so a further
    // Shift click would start from the same row.
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(list.GetAnchor(), 2);
    list.OnLeftDown(3, true, false);
    // Ctrl flips only the clicked row, here from selected to not selected.
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4, 5}));
    // Below the rows: nothing selected, still reported.
    list.OnLeftDown(list.HitTest(500), false, false);
    EXPECT_TRUE(Selected().empty());
    const MvNodeListReaction up = list.OnLeftUp();
    EXPECT_TRUE(up.notify);
    EXPECT_EQ(up.notifyRow, -1);
}

TEST_F(NodeListTest, HitTestsAndVisibleRows)
{
    struct Case
    {
        int y;
        int row;
    };
    // Rows are 18 high, so 17 is still row 0 and 18 starts row 1. Seven rows end at 126, which
    // makes 125 the last hit; above and below the rows the answer is -1.
    for (const Case& c : {Case{0, 0}, Case{17, 0}, Case{18, 1}, Case{125, 6}, Case{126, -1}, Case{-1, -1}})
        EXPECT_EQ(list.HitTest(c.y), c.row) << c.y;
    int first = 0;
    int last = 0;
    // The arguments are the top and height of the view, and the last row is inclusive: row 2
    // starts at 36 and so still shows in a view of 0 to 40.
    list.GetVisibleRows(0, 40, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    list.GetVisibleRows(40, 20, first, last);
    EXPECT_EQ(first, 2);  // row 1 ends at 36, before the view
    EXPECT_EQ(last, 3);
    EXPECT_EQ(list.GetVirtualHeight(), 7 * 18);
    // The widest text, 9 * 7 = 63, plus a margin of 16 gives 79.
    EXPECT_EQ(list.GetVirtualWidth(), 9 * 7 + 16);
}

TEST_F(NodeListTest, Keys)
{
    list.OnLeftDown(6, false, false);
    // Down on the last row: the anchor stays and nothing is sent.
    MvNodeListReaction down = list.OnKey(MvNodeListKey::Down, false, false, 0);
    EXPECT_FALSE(down.notify);
    EXPECT_EQ(list.GetAnchor(), 6);
    MvNodeListReaction up = list.OnKey(MvNodeListKey::Up, false, false, 0);
    EXPECT_TRUE(up.notify);
    EXPECT_EQ(up.notifyRow, 5);
    EXPECT_EQ(up.scrollMode, 3);
    EXPECT_EQ(Selected(), std::vector<int>{5});
    list.OnKey(MvNodeListKey::Home, false, true, 0);
    // Shift with Home adds the target row and keeps row 5, but does not select the rows in between
    // as a Shift click does.
    EXPECT_EQ(Selected(), (std::vector<int>{0, 5}));
    // An ordinary key with three selected leaves only the anchor.
    list.OnLeftDown(1, true, false);
    EXPECT_FALSE(list.OnKey(MvNodeListKey::Other, false, false, 0).notify);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    // The last argument is the number of rows on a page: with 4 the anchor moves from row 1 to row
    // 4.
    MvNodeListReaction page = list.OnKey(MvNodeListKey::PageDown, false, false, 4);
    EXPECT_EQ(page.scrollPages, 1);
    EXPECT_EQ(page.scrollMode, 0);
    EXPECT_EQ(list.GetAnchor(), 4);
    list.Clear();
    // On an empty list a key must do nothing, and the anchor stays at -1 instead of pointing at a
    // row that is gone.
    EXPECT_FALSE(list.OnKey(MvNodeListKey::Down, false, false, 0).notify);
    EXPECT_EQ(list.GetAnchor(), -1);
}

// A right click on a selected row keeps the whole selection, so a menu can act on several nodes.
// On another row it selects that row alone, yet the anchor stays at 2.
TEST_F(NodeListTest, RightClicks)
{
    list.OnLeftDown(1, false, false);
    list.OnLeftDown(2, true, false);
    EXPECT_FALSE(list.OnRightDown(2, false).repaint);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.OnRightDown(4, false).repaint);
    EXPECT_EQ(Selected(), std::vector<int>{4});
    EXPECT_EQ(list.GetAnchor(), 2);
}

TEST_F(NodeListTest, DragTextJoinsTheDraggableNames)
{
    const auto notDelta = [](const std::string& name) { return name != "jaw_delta" && name != "ghost"; };
    // The only selected name is filtered out, which gives an empty text and not a lone bar.
    list.OnLeftDown(6, false, false);
    EXPECT_EQ(list.BuildDragText(notDelta), "");
    list.OnLeftDown(0, false, false);
    // Shift extends from row 0 to row 6, so all seven are selected and only jaw_delta drops out of
    // the text.
    list.OnLeftDown(6, false, true);
    EXPECT_EQ(list.BuildDragText(notDelta), "open|smile|blink|Jaw_Open|Smile_L|Smile_R");
    EXPECT_EQ(list.FindString("Smile_L"), 4);
    EXPECT_EQ(list.FindString("smile_l"), -1);
}

}  // namespace
}  // namespace MvTesting
