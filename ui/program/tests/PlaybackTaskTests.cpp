// Playback as a user sees it in the real windowed studio (the studio driver,
// no sound device): Play pressed with the mouse moves what the views show,
// the time field, the timeline's playhead and the Preview's face; and the
// README job's actor opens the test head's mouth where its speech does.
//
// What a view shows is read from the screen (the X server's picture under
// the window, copied by the studio's Python), not from the view's state:
// the fault this guards against left the state moving while the pictures
// stood still.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ui/program/testing/MvStudioTask.h"

namespace {

namespace fs = std::filesystem;
using MvTesting::MvScreenRect;

constexpr const char* kPlayButton = "mvFind(cls='MvButton', tip='Play/Pause')";
constexpr const char* kLoopButton = "mvFind(cls='MvButton', tip='Loop from Cursor')";
constexpr const char* kTimeField = "mvFind(tip='Current Time')";
constexpr const char* kTimeline = "mvFind(cls='MvButton', tip='Play/Pause').GetParent()";
constexpr const char* kPreview = "MvStudio.getTabWindowInMainWindowNotebook('Preview')";


class PlaybackTask : public MvTesting::MvStudioTask
{
protected:
    bool StartsAtSetUp() const override { return false; }

    void SetUp() override
    {
        MvStudioTask::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The generated test head beside the actor: the actor's folder is
        // one of the engine's resource folders once it is loaded.
        for (const char* extension : {".scene", ".mesh", ".skeleton", ".material"})
        {
            const std::string name = std::string("MvTestHead") + extension;
            std::error_code error;
            fs::copy_file(std::string(MV_TEST_HEAD_FOLDER "/") + name, fs::path(actor).parent_path() / name,
                          fs::copy_options::overwrite_existing, error);
            ASSERT_FALSE(error) << name << ": " << error.message();
        }
        StartStudio();
        // The face the Preview shows, as the README job gives it (the
        // notice about the nodes the head adds is not asked).
        Command("set -name g_unattended -value 1");
        ASSERT_EQ(studio.Python("MvStudio.setRenderAssetName('MvTestHead')"), "None");
        ASSERT_EQ(studio.Python("mvTab('Preview') is not None"), "True");
        // The head is drawn: more than the background's few colours.
        ASSERT_TRUE(WaitForPython("mvColours(mvShot(" + std::string(kPreview) + ")) > 40", "True")) << last;
    }

    // Waits until the Python condition over the picture `name` taken now
    // holds; the limit only stops a hang.
    bool WaitForPicture(const std::string& name, const std::string& window, const std::string& condition,
                        bool children = true)
    {
        return WaitForPython("(lambda " + name + ": " + condition + ")(mvShot(" + window + ", " +
                                 (children ? "True" : "False") + "))",
                             "True");
    }
};

// Play pressed with the mouse: while the clock runs (looping, so it runs
// whatever the machine's speed), the time field shows new values one after
// another, the timeline's playhead leaves its place at the run's start, and
// the face moves; a quit that comes while it still runs closes the studio
// (the playback clock's ticks once left the toolkit no idle time, where the
// close is finished, so the studio never exited).
TEST_F(PlaybackTask, PlayByMouseMovesTheTimeFieldThePlayheadAndTheFace)
{
    Command("currentTime -new 0");
    ASSERT_TRUE(WaitForPython("MvStudio.getCurrentTime()", "0.0")) << last;
    studio.Click(studio.ScreenRect(kLoopButton).Centre());

    ASSERT_EQ(studio.Python("mvRest = (mvShot(" + std::string(kTimeField) + "), mvShot(" + kTimeline +
                            ", False), mvShot(" + kPreview + "))"),
              "");
    const MvScreenRect play = studio.ScreenRect(kPlayButton);
    ASSERT_FALSE(play.Empty());
    studio.Click(play.Centre());
    ASSERT_TRUE(WaitForPython("MvStudio.getCurrentTime() > 0.05", "True")) << "the clock did not start: " << last;

    // Three different pictures of the field, each a new value shown.
    ASSERT_EQ(studio.Python("mvSeen = [mvRest[0][2]]"), "");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(WaitForPicture("p", kTimeField,
                                   "p[2] not in mvSeen and (mvSeen.append(p[2]) or True)"))
            << "the time field showed only " << studio.Python("len(mvSeen)") << " values";

    // The timeline's own drawing (its child controls blanked) differs over
    // more columns than the line is wide: the marker left its place.
    EXPECT_TRUE(WaitForPicture("p", kTimeline,
                               "(lambda d: d is not None and len(d[0]) > 0 and d[0][-1] - d[0][0] > 4)"
                               "(mvDiff(mvRest[1], p))",
                               false))
        << "the timeline's picture did not move: " << studio.Python("mvDiff(mvRest[1], mvShot(" +
                                                                   std::string(kTimeline) + ", False))");
    EXPECT_TRUE(WaitForPicture("p", kPreview, "p[2] != mvRest[2][2]")) << "the Preview stood still";
    EXPECT_TRUE(studio.Running());
    EXPECT_EQ(studio.Quit(), 0);
}

// The sample actor's mouth curve moves the head's mouth: the Preview at a
// time where the analysed "open" curve is high differs from the one where it
// is zero, in the lower half of the face, and comes back when the time does.
TEST_F(PlaybackTask, TheSampleOpensTheHeadsMouthWhereItsSpeechDoes)
{
    const std::string keys = "MvStudio.getKeys('hello-speech', 'Hello', 'open')";
    const std::string closed = studio.Python("min(" + keys + ", key=lambda k: (k[1], k[0]))[0]");
    const std::string open = studio.Python("max(" + keys + ", key=lambda k: k[1])[0]");
    ASSERT_EQ(studio.Python("max(k[1] for k in " + keys + ") > 0.5"), "True")
        << "the analysis gave no open mouth: " << studio.Python(keys);

    Command("currentTime -new " + closed);
    ASSERT_TRUE(WaitForPython("abs(MvStudio.getCurrentTime() - " + closed + ") < 1e-3", "True")) << last;
    // The picture at rest, once two in a row agree (the view has drawn the
    // new time).
    ASSERT_TRUE(WaitForPicture("p", kPreview,
                               "(lambda same: (globals().__setitem__('mvClosed', p), same)[1])("
                               "'mvClosed' in globals() and mvClosed[2] == p[2])"));
    Command("currentTime -new " + open);
    ASSERT_TRUE(WaitForPicture("p", kPreview, "p[2] != mvClosed[2] and (globals().__setitem__('mvOpen', p) or True)"))
        << "the mouth did not open at " << open;
    // Where they differ lies below the picture's middle, where the mouth is.
    const std::string rows = studio.Python("(lambda d: (sum(d[1]) / len(d[1]), " + std::string(kPreview) +
                                           ".GetScreenRect().height / 2))(mvDiff(mvClosed, mvOpen))");
    double meanRow = 0.0;
    double middle = 0.0;
    ASSERT_EQ(std::sscanf(rows.c_str(), "(%lf, %lf)", &meanRow, &middle), 2) << rows;
    EXPECT_GT(meanRow, middle) << rows;
    Command("currentTime -new " + closed);
    EXPECT_TRUE(WaitForPicture("p", kPreview, "p[2] == mvClosed[2]")) << "the mouth did not close again";
    EXPECT_EQ(studio.Quit(), 0);
}

}  // namespace
