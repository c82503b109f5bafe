// The windowed studio in a fresh HOME with the GL render system on the
// display of the test (xvfb-run), started on the Curves tab with the test
// head loaded: the 3D engine waits for the Preview's first show, or for a
// 3D command before that. The engine's log file of the run tells whether
// it started; the studio's Python writes what it saw into a file.
#include "OgreSupport/testing/MvGLProgramRun.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "app/tests/MvInheritedEnvironment.h"

namespace MvTesting {
namespace {

struct StartCase
{
    const char* name;
    // Python run at the first idle of the main window, after the prelude;
    // it may set 'done' to a later step, run on later idles.
    const char* firstIdle;
    const char* answer;
};

// Started on the Curves tab with the head loaded; 'engine()' tells whether
// the engine's log exists; 'answer(text)' writes the answer and quits.
constexpr const char* kPrelude = R"(import os
import wx
import MvStudio

def engine():
    return any(name.endswith('-ogre-log.txt') for name in os.listdir(LOGS))

def answer(text):
    with open(ANSWER, 'w') as file:
        file.write(text)
    wx.CallAfter(lambda: MvStudio.issueCommand('quit'))

MvStudio.selectTabInMainWindowNotebook('Curves')
MvStudio.issueCommand('loadactor -file "' + ACTOR + '"')
main = MvStudio.getMainWindow()
state = {'seen': [], 'later': None}

def on_idle(event):
    event.Skip()
    if not state['seen']:
        state['seen'].append(engine())
        exec(FIRST_IDLE, globals())
    elif state['later'] and state['later']():
        state['later'] = None
    elif state['later']:
        event.RequestMore()

main.Bind(wx.EVT_IDLE, on_idle)
)";

const StartCase kCases[] = {
    {"ClosedBeforeAny3DView", "answer(str(state['seen'][0]))\n", "False"},
    // Waits on idles for the engine's log after the tab is selected.
    {"ThePreviewsFirstShowStartsTheEngine",
     "MvStudio.selectTabInMainWindowNotebook('Preview')\n"
     "def started():\n"
     "    if not engine():\n"
     "        return False\n"
     "    answer('%s %s' % (state['seen'][0], MvStudio.isRenderAssetValid()))\n"
     "    return True\n"
     "state['later'] = started\n",
     "False True"},
    {"A3DCommandBeforeAnyViewStartsTheEngine",
     "rendered = MvStudio.issueCommand('render -width 64 -height 48 -file \"' + FRAME + '\"')\n"
     "answer('%s %s %s %s' % (state['seen'][0], rendered, MvStudio.isRenderAssetValid(), os.path.getsize(FRAME) > "
     "0))\n",
     "False True True True"},
};

class WindowedEngineStartTest : public MvWindowedGLProgramRun, public ::testing::WithParamInterface<StartCase>
{
protected:
    static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
};

TEST_P(WindowedEngineStartTest, StartsWhenA3DViewOrCommandNeedsIt)
{
    const StartCase& row = GetParam();
    // A first run makes the user folder, whose Logs folder the script reads.
    ASSERT_EQ(Run({Script("empty.mvl", "\n")}, "movara-studio", {}, MvGLDisplayEnvironment()).status, 0);
    fs::remove_all(Logs());
    fs::create_directories(Logs());
    const std::string answer = folder.Path() + "answer.txt";
    const std::string script =
        Script("start.py", "LOGS = " + Quoted(Logs()) + "\nANSWER = " + Quoted(answer) + "\nACTOR = " +
                               Quoted(MvTestAssetActorPath()) + "\nFRAME = " + Quoted(folder.Path() + "frame.png") +
                               "\nFIRST_IDLE = " + "'''" + row.firstIdle + "'''\n" + kPrelude);
    std::vector<std::string> environment = MvGLDisplayEnvironment();
    environment.push_back("ALSOFT_DRIVERS=null");
    const RunResult studio =
        Run({"-ogre_rendersystem", "opengl", "-nosplash", "-guiexec", script}, "movara-studio", {}, environment);
    EXPECT_EQ(studio.status, 0) << studio.output;
    EXPECT_EQ(MvTempFolder::Read(answer), row.answer) << StudioLog();
    const std::string log = StudioLog();
    EXPECT_EQ(log.find("Rendering has been disabled"), std::string::npos) << log;
    EXPECT_EQ(log.find("An error occurred"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowedEngineStartTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
}  // namespace MvTesting
