// The program end to end with its 3D client in command-line mode, in a fresh
// HOME: on the display of the test (xvfb-run) with GL, without the engine's
// core archive, and without a display.
#include <cstdlib>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "app/tests/MvInheritedEnvironment.h"
#include "app/tests/MvProgramRun.h"

namespace MvTesting {
namespace {

using KelbruEnt::Mien::MvOgreRenderEngine;

// Every 3D call a script can make without an asset; the script must still
// end with Success.
constexpr const char* kScript =
    "newactor -name \"t\";\n"
    "ogre -showskeleton;\n"
    "ogre -shownormals -showboundingbox -showboneweights;\n"
    "ogre -hideskeleton -hidenormals -hideboundingbox -hideboneweights;\n"
    "print -message \"3D calls done\";\n";

// Each test prepares the files beside the program, runs it once per case with the script as last
// argument, and then judges the run by its exit status, its output and the logs it left.
class EngineProgramTest : public ProgramRun
{
protected:
    void SetUp() override
    {
        // The base class has to be set up before its Script helper is used.
        ProgramRun::SetUp();
        script = Script("t.mvl", kScript);
    }

    // The core archive beside the program, where the start-up looks for it.
    void PlaceCoreArchive()
    {
        // copy_file creates no folders and throws when the source is missing or the target exists,
        // so the folder comes first and a test calls this once.
        fs::create_directories(Program() + "Ogre/Resources");
        fs::copy_file(fs::path(MV_STUDIO_PATH).parent_path() / "Ogre/Resources/OgreCore.zip",
                      Program() + "Ogre/Resources/OgreCore.zip");
    }

    // Returns the first engine log of the run, or an empty string when there is none. The tests
    // take an empty result as the sign that the engine did not start.
    std::string OgreLogName() const
    {
        for (const std::string& name : LogNames())
            if (name.find("-ogre-log.txt") != std::string::npos)
                return name;
        return std::string();
    }

    std::string script;
};

TEST_F(EngineProgramTest, StartsGLAndWritesTheRunsEngineLog)
{
    // Without a display the test is skipped, not failed.
    if (!MvOgreRenderEngine::HasDisplay())
        GTEST_SKIP() << "no display for the GL render system";
    PlaceCoreArchive();
    const RunResult run = Run({"-ogre_rendersystem", "opengl", script}, "movara-studio", {}, MvGLDisplayEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string log = OgreLogName();
    // Stops here when there is no log, because the time stamp is cut from its name next: all
    // before the first dash, so "123-ogre-log.txt" leads to "123-studio-log.txt".
    ASSERT_FALSE(log.empty()) << run.output;
    // The run's time stamp, as every log of the run has it.
    EXPECT_TRUE(fs::exists(Logs() + log.substr(0, log.find('-')) + "-studio-log.txt"));
    const std::string engineLog = MvTempFolder::Read(Logs() + log);
    EXPECT_NE(engineLog.find("OpenGL Rendering Subsystem"), std::string::npos);
    EXPECT_NE(engineLog.find("Codec_STBI"), std::string::npos);
    const std::string studio = StudioLog();
    // The script succeeds even with rendering disabled, so exit status and printed message alone
    // would not prove that 3D was on.
    EXPECT_EQ(studio.find("Rendering has been disabled"), std::string::npos) << studio;
    EXPECT_NE(studio.find("3D calls done"), std::string::npos);
    // The engine writes to its log only, never to the terminal.
    EXPECT_EQ(run.output.find("OpenGL Rendering Subsystem"), std::string::npos);
}

TEST_F(EngineProgramTest, TheOtherPlatformsRendererFallsBackToGL)
{
    if (!MvOgreRenderEngine::HasDisplay())
        GTEST_SKIP() << "no display for the GL render system";
    PlaceCoreArchive();
    const RunResult run = Run({"-ogre_rendersystem", "Direct3D", script}, "movara-studio", {}, MvGLDisplayEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string studio = StudioLog();
    // The name is passed as "Direct3D" and reported as "direct3d": it is put in lower case before
    // it is looked up.
    EXPECT_NE(studio.find("The specified render system \"direct3d\" does not exist, switching to default \"opengl\"!"),
              std::string::npos)
        << studio;
    EXPECT_EQ(studio.find("Rendering has been disabled"), std::string::npos) << studio;
    // The message alone shows only the choice; the engine's log shows that the fallback was
    // started too.
    EXPECT_FALSE(OgreLogName().empty()) << studio << run.output;
}

TEST_F(EngineProgramTest, WithoutTheCoreArchiveRenderingIsDisabledAndTheScriptSucceeds)
{
    if (!MvOgreRenderEngine::HasDisplay())
        GTEST_SKIP() << "no display for the GL render system";
    // The same command as in the GL test. The core archive was not put in place, and that is the
    // only difference.
    const RunResult run = Run({"-ogre_rendersystem", "opengl", script}, "movara-studio", {}, MvGLDisplayEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string studio = StudioLog();
    EXPECT_NE(studio.find("The Ogre resource OgreCore.zip was not found or was corrupt. Please reinstall to correct "
                          "this problem. Rendering has been disabled for this session."),
              std::string::npos)
        << studio;
    EXPECT_NE(studio.find("3D calls done"), std::string::npos);
}

TEST_F(EngineProgramTest, WithoutADisplayOrWithNullNoEngineStarts)
{
    PlaceCoreArchive();
    struct Case
    {
        const char* system;
        bool display;
    };
    // Two separate reasons not to start: GL is asked for but no display is handed over, or a
    // display is there but "null" is asked for.
    for (const Case& c : {Case{"opengl", false}, Case{"null", true}})
    {
        SCOPED_TRACE(c.system);
        // Moves on instead of skipping the whole test, so the case without a display runs on every
        // machine.
        if (c.display && !MvOgreRenderEngine::HasDisplay())
            continue;
        // Both cases use the same log folder. Logs of the first run would otherwise be found in
        // the checks of the second.
        fs::remove_all(Logs());
        const RunResult run = Run({"-ogre_rendersystem", c.system, script}, "movara-studio", {},
                                  c.display ? MvGLDisplayEnvironment() : std::vector<std::string>{});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(OgreLogName().empty());
        const std::string studio = StudioLog();
        EXPECT_NE(studio.find("3D calls done"), std::string::npos) << studio;
        // Not starting the engine is a normal outcome here and must not be reported as a failure.
        EXPECT_EQ(studio.find("Ogre failed"), std::string::npos) << studio;
    }
}

}  // namespace
}  // namespace MvTesting
