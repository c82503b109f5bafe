// The expandable panes in a real container (under xvfb-run): title clicks,
// Ctrl+Shift over all panes, hidden panes, the sort, panes added twice and
// a picture of a column with one pane expanded.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include "ui/controls/MvExpandableWindow.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"
#include "ui/controls/testing/MvScreenshot.h"

using namespace KelbruEnt::Mien;

namespace
{

// A pane whose contents are one 60-pixel child, made on expand.
class ContentPane : public MvExpandableWindow
{
public:
    // The window name serves as the title the container sorts by. Construction only makes the pane
    // a child window; AddPane must still follow before it is stacked.
    ContentPane(MvExpandableWindowContainer* container, const wxString& title) : MvExpandableWindow(container)
    {
        SetName(title);
    }
    // The child goes into m_contents so that its 60 pixels count towards the pane's height. The
    // counter lets a test see how often the contents were made.
    void CreateContents() override
    {
        ++created;
        m_contents.push_back(new wxWindow(this, wxID_ANY, wxPoint(5, 20), wxSize(100, 60)));
    }
    int created = 0;
};

// Gives each test its own frame and container, so expanded, hidden and sorted states never carry
// over.
class ExpandableWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(300, 400));
        container = new MvExpandableWindowContainer(frame);
        frame->Show();
    }
    void TearDown() override
    {
        // Deleting the frame destroys its child windows too, so the tests hold plain pointers and
        // never delete a pane.
        delete frame;
        // Events still queued are handled here rather than in the middle of the next test.
        wxTheApp->ProcessPendingEvents();
    }
    ContentPane* Add(const wxString& title)
    {
        ContentPane* pane = new ContentPane(container, title);
        container->AddPane(pane);
        return pane;
    }

    wxFrame* frame = nullptr;
    MvExpandableWindowContainer* container = nullptr;
};

TEST_F(ExpandableWindows, TitleClicksToggleAndPanesStack)
{
    ContentPane* first = Add("First");
    ContentPane* second = Add("Second");
    EXPECT_EQ(first->GetDesiredHeight(), 20);
    EXPECT_EQ(second->GetPosition().y, 20);
    first->HandleLeftDown(wxPoint(10, 5), false, false);
    EXPECT_TRUE(first->IsExpanded());
    EXPECT_EQ(first->created, 1);
    // An expanded pane takes 40 pixels plus its contents: 40 + 60 = 100.
    EXPECT_EQ(first->GetDesiredHeight(), 100);
    // The click alone restacks the column; the test makes no layout call.
    EXPECT_EQ(second->GetPosition().y, 100);
    // Below the title bar a click does nothing.
    first->HandleLeftDown(wxPoint(10, 40), false, false);
    EXPECT_TRUE(first->IsExpanded());
    // y = 19 is the last pixel row of the 20-pixel title bar, so it still toggles.
    first->HandleLeftDown(wxPoint(10, 19), false, false);
    EXPECT_FALSE(first->IsExpanded());
    EXPECT_EQ(first->GetDesiredHeight(), 20);
    EXPECT_EQ(container->GetTotalHeight(), 40);
}

TEST_F(ExpandableWindows, AnEmptyExpandedPaneIsFortyPixels)
{
    // The base class is used directly because ContentPane would add a 60-pixel child on expand.
    MvExpandableWindow* pane = new MvExpandableWindow(container);
    container->AddPane(pane);
    pane->Expand(true);
    EXPECT_EQ(pane->GetDesiredHeight(), 40);
    EXPECT_EQ(container->GetTotalHeight(), 40);
}

TEST_F(ExpandableWindows, CtrlShiftExpandsAllThenCollapsesAll)
{
    ContentPane* a = Add("a");
    ContentPane* b = Add("b");
    ContentPane* hidden = Add("hidden");
    hidden->HidePane();
    // With both modifier flags set, the click on b acts on the whole container.
    b->HandleLeftDown(wxPoint(3, 3), true, true);
    EXPECT_TRUE(container->IsAllExpanded());
    EXPECT_TRUE(a->IsExpanded());
    EXPECT_TRUE(b->IsExpanded());
    EXPECT_FALSE(hidden->IsExpanded());
    // Two open panes of 100 each; the hidden one is neither expanded nor counted.
    EXPECT_EQ(container->GetTotalHeight(), 200);
    // The second click lands on another pane and still collapses both, so the all-expanded state
    // belongs to the container and not to the pane clicked.
    a->HandleLeftDown(wxPoint(3, 3), true, true);
    EXPECT_FALSE(a->IsExpanded());
    EXPECT_FALSE(b->IsExpanded());
    EXPECT_EQ(container->GetTotalHeight(), 40);
}

TEST_F(ExpandableWindows, HiddenPanesTakeNoSpace)
{
    ContentPane* a = Add("a");
    ContentPane* b = Add("b");
    ContentPane* c = Add("c");
    b->HidePane();
    EXPECT_TRUE(b->IsHidden());
    // Only a, 20 pixels high, now stands above c.
    EXPECT_EQ(c->GetPosition().y, 20);
    EXPECT_EQ(container->GetTotalHeight(), 40);
    b->ShowPane();
    // Once shown, b returns to its old place between a and c, so c moves down to 20 + 20 = 40.
    EXPECT_EQ(c->GetPosition().y, 40);
    (void)a;
}

TEST_F(ExpandableWindows, SortingAndAddingTwice)
{
    ContentPane* b = Add("b");
    ContentPane* a = Add("a");
    ContentPane* c = Add("c");
    // The container already holds a, so the count below stays at three.
    container->AddPane(a);
    EXPECT_EQ(container->GetPaneCount(), 3);
    container->SortPanes(false);
    EXPECT_EQ(container->GetPane(0), c);
    EXPECT_EQ(container->GetPane(1), b);
    EXPECT_EQ(container->GetPane(2), a);
    // Sorting also moves the windows: a is now third, below two collapsed panes of 20 pixels.
    EXPECT_EQ(a->GetPosition().y, 40);
    container->SortPanes(true);
    EXPECT_EQ(container->GetPane(0), a);
    EXPECT_EQ(container->GetPane(2), c);
    // An index past the last pane gives null.
    EXPECT_EQ(container->GetPane(3), nullptr);
    container->RemovePane(b);
    EXPECT_EQ(container->GetPaneCount(), 2);
    // Removal closes the gap: a and c remain, and c moves up from 40 to 20.
    EXPECT_EQ(c->GetPosition().y, 20);
}

TEST_F(ExpandableWindows, AColumnWithOnePaneExpanded)
{
    frame->SetClientSize(240, 200);
    container->SetSize(240, 200);
    Add("Phoneme Mapping");
    ContentPane* open = Add("Events");
    Add("Gestures");
    open->Expand(true);
    // The panes paint themselves; the picture puts them where they stand.
    const wxImage picture = MvRenderToImage(240, 200, [&](wxDC& dc) {
        const MvExpandableColours& colours = MvExpandableColours::Shared();
        // The background is painted first because the panes fill only 20 + 100 + 20 = 140 of the
        // 200 rows.
        dc.SetPen(wxPen(colours.background));
        dc.SetBrush(wxBrush(colours.background));
        dc.DrawRectangle(0, 0, 240, 200);
        for (int i = 0; i < container->GetPaneCount(); ++i)
        {
            MvExpandableWindow* pane = container->GetPane(i);
            // PaintTo draws from the pane's own top left corner, so the origin is moved to each
            // pane's place in the stack.
            dc.SetDeviceOrigin(pane->GetPosition().x, pane->GetPosition().y);
            pane->PaintTo(dc);
        }
    });
    const MvScreenshotResult result =
        MvCompareScreenshot(picture, MV_REFERENCE_FOLDER, "expandable-panes", MV_FAILURE_FOLDER);
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace
