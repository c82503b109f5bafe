/*
 * Runs the log page against a really started Ogre, checking that it shows lines logged before it
 * existed and keeps following new ones. The fixture puts a selected "General" page in the notebook
 * first, so the log page lands at index 1 without taking the selection. Teardown stops the engine,
 * which leaves each test to choose whether the page or the engine start comes first.
 */
#include <gtest/gtest.h>

#include <Ogre.h>
#include <wx/frame.h>

#include "OgreSupport/Inc/MvOgreLogView.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "ui/controls/MvNotebook.h"
#include "ui/controls/testing/MvGuiTestEnvironment.h"

using namespace KelbruEnt::Mien;

namespace {

class OgreLogViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!MvStartGuiToolkit() || !MvOgreRenderEngine::HasDisplay())
            GTEST_SKIP() << "no display";
        frame = new wxFrame(nullptr, wxID_ANY, "logs");
        notebook = new MvNotebook(frame, wxID_ANY);
        notebook->AddPage(new wxWindow(notebook->GetNotebook(), wxID_ANY), "General", nullptr, true);
    }
    void TearDown() override
    {
        // GoogleTest still calls TearDown after a skip in SetUp, and the frame is null then.
        if (frame)
            frame->Destroy();
        // wxWidgets deletes a destroyed frame later, during event processing, so pending events
        // are run before the engine stops.
        MvSettleEvents();
        MvGLOgre::Stop();
    }

    static std::string Text(MvOgreLogView* view) { return view->GetTextCtrl()->GetValue().ToStdString(); }

    wxFrame* frame = nullptr;
    MvNotebook* notebook = nullptr;
};

TEST_F(OgreLogViewTest, APageMadeAfterTheStartShowsTheLogSoFarAndFollowsIt)
{
    ASSERT_NE(MvGLOgre::Get(), nullptr);
    MvOgreLogView* view = MvOgreLogView::AddPage(notebook);
    ASSERT_NE(view, nullptr);
    // A second request hands back the existing page, so the count below stays at 2.
    EXPECT_EQ(MvOgreLogView::AddPage(notebook), view);
    ASSERT_EQ(notebook->GetPageCount(), 2);
    EXPECT_EQ(notebook->GetPageText(1), "Ogre");
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_NE(Text(view).find("OpenGL Rendering Subsystem"), std::string::npos);
    Ogre::LogManager::getSingleton().logMessage("a line for the Ogre tab");
    EXPECT_NE(Text(view).find("a line for the Ogre tab"), std::string::npos);
    // Gone with its page: the engine's log no longer reaches it.
    ASSERT_TRUE(notebook->RemovePage(view));
    // Removing the page only detaches the window, so the test has to delete it.
    delete view;
    EXPECT_EQ(MvOgreLogView::GetPage(), nullptr);
    Ogre::LogManager::getSingleton().logMessage("after the page");
}

TEST_F(OgreLogViewTest, APageMadeBeforeTheStartHearsTheStart)
{
    MvGLOgre::Stop();
    MvOgreLogView* view = MvOgreLogView::AddPage(notebook);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Text(view).empty());
    ASSERT_NE(MvGLOgre::Get(), nullptr);
    EXPECT_NE(Text(view).find("OpenGL Rendering Subsystem"), std::string::npos);
    // A time of day before every line.
    EXPECT_EQ(Text(view)[2], ':');
}

TEST_F(OgreLogViewTest, HeldLinesGoInTogetherWhenReleased)
{
    ASSERT_NE(MvGLOgre::Get(), nullptr);
    MvOgreLogView* view = MvOgreLogView::AddPage(notebook);
    ASSERT_NE(view, nullptr);
    const std::string before = Text(view);
    view->HoldLines();
    Ogre::LogManager::getSingleton().logMessage("first held");
    Ogre::LogManager::getSingleton().logMessage("second held");
    EXPECT_EQ(Text(view), before);
    view->ReleaseLines();
    const std::string after = Text(view);
    ASSERT_EQ(after.compare(0, before.size(), before), 0);
    // Each its own line after the time of day, in the order logged.
    const std::string added = after.substr(before.size());
    ASSERT_EQ(added.size(), std::string("hh:mm:ss: first held\nhh:mm:ss: second held\n").size()) << added;
    // "hh:mm:ss" fills offsets 0 to 7. The first line is 8 + 2 + 10 + 1 = 21 characters long, so
    // the second line's text after its time starts at 21 + 8 = 29.
    EXPECT_EQ(added.substr(8, 13), ": first held\n");
    EXPECT_EQ(added.substr(29), ": second held\n");
    Ogre::LogManager::getSingleton().logMessage("not held");
    EXPECT_NE(Text(view).find("not held"), std::string::npos);
}

}  // namespace
