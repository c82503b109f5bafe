// The windowed studio in a fresh HOME with the GL render system on the
// display of the test, the generated test head among the program's 3D
// resources: the 3D engine is up by the time the start-up script runs (it
// starts while the main window is built), so a script's 3D queries and its
// saves see the render asset at once, not after the first idle; an actor
// that names no asset and has none named like its file is told what to do.
// The engine's log file of the run tells whether it started; the studio's
// Python writes what it saw into a file.
#include "OgreSupport/testing/MvGLProgramRun.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "app/tests/MvInheritedEnvironment.h"

namespace MvTesting {
namespace {

struct StartCase
{
    const char* name;
    // Python run as the start-up script, after the prelude; it may set
    // state['later'] to a step run on later idles until it answers true.
    const char* script;
    const char* answer;
    // A line the studio's log must hold (null: none asked).
    const char* logged = nullptr;
};

// 'engine()' tells whether the engine's log exists; 'answer(text)' writes
// the answer and quits.
constexpr const char* kPrelude = R"(import os
import wx
import MvStudio

def engine():
    return any(name.endswith('-ogre-log.txt') for name in os.listdir(LOGS))

def answer(text):
    with open(ANSWER, 'w') as file:
        file.write(text)
    wx.CallAfter(lambda: MvStudio.issueCommand('quit'))

main = MvStudio.getMainWindow()
state = {'later': None}

def on_idle(event):
    event.Skip()
    # Taken out while it runs: a command it issues may run idles itself.
    step, state['later'] = state['later'], None
    if step and not step():
        state['later'] = step
        event.RequestMore()

main.Bind(wx.EVT_IDLE, on_idle)
)";

const StartCase kCases[] = {
    // The head's one skeletal animation, asked right after the load.
    {"TheAssetsAnimationsRightAfterALoad",
     "MvStudio.issueCommand('loadactor -file \"' + ACTOR + '\"')\n"
     "answer('%s %s' % (engine(), MvStudio.getRenderAssetAnimationInfo()))\n",
     "True [('nod', 2.0)]"},
    // The asset's morph-target nodes are added as it is named, so the save
    // writes them; after the next idle nothing is left unsaved. The saved
    // file is read back with the adding off.
    {"ANamedAssetsNodesAreSavedWithTheActor",
     "MvStudio.issueCommand('set -name g_unattended -value 1')\n"
     "MvStudio.setRenderAssetName('MvTestHead')\n"
     "MvStudio.issueCommand('saveactor -file \"' + SAVED + '\"')\n"
     "def later():\n"
     "    unsaved = MvStudio.containsUnsavedChanges()\n"
     "    MvStudio.issueCommand('closeactor')\n"
     "    MvStudio.issueCommand('set -name g_autoaddmorphtargetnodes -value 0')\n"
     "    MvStudio.issueCommand('loadactor -file \"' + SAVED + '\"')\n"
     "    answer('%s %s' % (unsaved, sorted(MvStudio.getFaceGraphNodeNames())))\n"
     "    return True\n"
     "state['later'] = later\n",
     "False ['blink', 'jaw_open', 'smile']"},
    // An actor that names no asset looks for one named like its file, at
    // its first save and at its load: none there is a notice that says
    // what to do, not an engine error.
    {"AnActorNamingNoAssetFindsNoneNamedLikeItsFile",
     "MvStudio.issueCommand('saveactor -file \"' + NAMELESS + '\"')\n"
     "MvStudio.issueCommand('closeactor')\n"
     "MvStudio.issueCommand('loadactor -file \"' + NAMELESS + '\"')\n"
     "answer('%s %s' % (MvStudio.getRenderAssetName(), MvStudio.isRenderAssetValid()))\n",
     "Nameless False",
     "The actor names no render asset, and none is named like its file: neither Nameless.scene nor Nameless.mesh "
     "was found. Choose its render asset with Actor > Change Render Asset."},
};

class WindowedEngineStartTest : public MvWindowedGLProgramRun, public ::testing::WithParamInterface<StartCase>
{
protected:
    void SetUp() override
    {
        MvWindowedGLProgramRun::SetUp();
        if (IsSkipped())
            return;
        // Where the README job puts the head: found by its name alone.
        for (const char* extension : {".scene", ".mesh", ".skeleton", ".material"})
        {
            const std::string file = std::string(MvTestHeadLayout::kBaseName) + extension;
            fs::copy_file(MvTestAssetFolder() + file, Program() + "Ogre/Resources/" + file);
        }
    }

    static std::string Quoted(const std::string& text) { return "'" + text + "'"; }
};

TEST_P(WindowedEngineStartTest, TheEngineIsUpForTheStartUpScript)
{
    const StartCase& row = GetParam();
    // A first run makes the user folder, whose Logs folder the script reads.
    ASSERT_EQ(Run({Script("empty.mvl", "\n")}, "movara-studio", {}, MvGLDisplayEnvironment()).status, 0);
    fs::remove_all(Logs());
    fs::create_directories(Logs());
    const std::string answer = folder.Path() + "answer.txt";
    const std::string script =
        Script("start.py", "LOGS = " + Quoted(Logs()) + "\nANSWER = " + Quoted(answer) + "\nACTOR = " +
                               Quoted(MvTestAssetActorPath()) + "\nSAVED = " + Quoted(folder.Path() + "Fresh.movara") +
                               "\nNAMELESS = " + Quoted(folder.Path() + "Nameless.movara") + "\n" + kPrelude +
                               row.script);
    std::vector<std::string> environment = MvGLDisplayEnvironment();
    environment.push_back("ALSOFT_DRIVERS=null");
    const RunResult studio =
        Run({"-ogre_rendersystem", "opengl", "-nosplash", "-guiexec", script}, "movara-studio", {}, environment);
    EXPECT_EQ(studio.status, 0) << studio.output;
    EXPECT_EQ(MvTempFolder::Read(answer), row.answer) << StudioLog();
    const std::string log = StudioLog();
    EXPECT_EQ(log.find("Rendering has been disabled"), std::string::npos) << log;
    EXPECT_EQ(log.find("An error occurred"), std::string::npos) << log;
    if (row.logged)
    {
        EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowedEngineStartTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

}  // namespace
}  // namespace MvTesting
