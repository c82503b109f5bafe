// "ogre -addviewport" end to end in a fresh HOME with the GL render system on
// the display of the test (xvfb-run): the command-line program has no 3D
// view to add a viewport to, the windowed studio opens one.
#include "OgreSupport/testing/MvGLProgramRun.h"
#include "app/tests/MvInheritedEnvironment.h"

namespace MvTesting {
namespace {

class ViewportProgramTest : public MvWindowedGLProgramRun
{
protected:
    bool HasEngineLog() const
    {
        for (const std::string& name : LogNames())
            if (name.find("-ogre-log.txt") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ViewportProgramTest, TheConsoleHasNoViewToAddToAndTheWindowedStudioOpensOne)
{
    const std::vector<std::string> environment = MvGLDisplayEnvironment();
    // Command-line mode: the 3D client adds no viewports, so the command
    // fails, saying why on the line before, and the script stops there.
    const RunResult console = Run({"-ogre_rendersystem", "opengl",
                                   Script("add.mvl", "ogre -addviewport;\nprint -message \"after the viewport\";\n")},
                                  "movara-studio-console", {}, environment);
    EXPECT_EQ(console.status, 255) << console.output;
    EXPECT_NE(console.output.find("Command Failed:  ogre -addviewport;"), std::string::npos) << console.output;
    EXPECT_EQ(console.output.find("after the viewport"), std::string::npos);
    EXPECT_NE(console.output.find("No viewport was added: there is no 3D view to add one to.\nCommand Failed:  "
                                  "ogre -addviewport;"),
              std::string::npos)
        << console.output;
    EXPECT_TRUE(HasEngineLog()) << "the engine ran";
    const std::string consoleLog = StudioLog();
    EXPECT_NE(consoleLog.find("Command Failed:  ogre -addviewport;"), std::string::npos) << consoleLog;

    // The windowed studio (its user folder made by the run above): the
    // command succeeds and the studio quits cleanly with the viewport open.
    fs::remove_all(Logs());
    const std::string answer = folder.Path() + "added.txt";
    const std::string script = Script("add.py", "import MvStudio\n"
                                                "added = MvStudio.issueCommand('ogre -addviewport')\n"
                                                "open('" + answer + "', 'w').write(str(added))\n"
                                                "MvStudio.issueCommand('quit')\n");
    std::vector<std::string> windowed = environment;
    windowed.push_back("ALSOFT_DRIVERS=null");
    const RunResult studio = Run({"-ogre_rendersystem", "opengl", "-nosplash", "-guiexec", script}, "movara-studio", {},
                                 windowed);
    EXPECT_EQ(studio.status, 0) << studio.output;
    EXPECT_EQ(MvTempFolder::Read(answer), "True");
    EXPECT_TRUE(HasEngineLog());
    const std::string studioLog = StudioLog();
    EXPECT_NE(studioLog.find("ogre -addviewport"), std::string::npos) << studioLog;
    EXPECT_EQ(studioLog.find("Command Failed"), std::string::npos) << studioLog;
    EXPECT_EQ(studioLog.find("An error occurred"), std::string::npos) << studioLog;
}

}  // namespace
}  // namespace MvTesting
