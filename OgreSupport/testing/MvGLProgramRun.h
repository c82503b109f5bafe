#pragma once
// Test helper: the built programs run in a fresh HOME, as ProgramRun runs
// them, from a program folder that also holds the 3D engine's core archive,
// on the test's display (the tests skip without one).

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "app/tests/MvProgramRun.h"

namespace MvTesting {

class MvGLProgramRun : public ProgramRun
{
protected:
    void SetUp() override
    {
        ProgramRun::SetUp();
        if (!KelbruEnt::Mien::MvOgreRenderEngine::HasDisplay())
            GTEST_SKIP() << "no display for the GL render system";
        fs::create_directories(Program() + "Ogre/Resources");
        fs::copy_file(fs::path(MV_STUDIO_PATH).parent_path() / "Ogre/Resources/OgreCore.zip",
                      Program() + "Ogre/Resources/OgreCore.zip");
    }

};

// A run of the windowed studio: beside the program, its theme, icons and
// start-up scripts, linked from the build.
class MvWindowedGLProgramRun : public MvGLProgramRun
{
protected:
    void SetUp() override
    {
        MvGLProgramRun::SetUp();
        if (IsSkipped())
            return;
        const fs::path built = fs::path(MV_STUDIO_PATH).parent_path();
        for (const char* shared : {"Themes", "res", "Scripts"})
            fs::create_directory_symlink(built / shared, Program() + shared);
    }
};

}  // namespace MvTesting
