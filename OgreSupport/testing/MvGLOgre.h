#pragma once
// The engine with its GL render system for tests, started once per test
// program on the display (xvfb-run, Mesa's software rasteriser) with the
// hidden primary window, the build's core archive and font, and a log in a
// private folder that goes when the program ends. Without a display the tests skip.

#include <string>

#include <gtest/gtest.h>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"

namespace Ogre {
class Camera;
class Image;
class SceneManager;
}

MV_NAMESPACE_BEGIN

class MvGLOgre
{
public:
    // Null without a display or when the engine did not start.
    static MvGLOgre* Get();
    // Stops the engine; the next Get starts it again (tests of the
    // start-up itself run their own starts in between).
    static void Stop();
    // Stops the engine and removes the private folder: the end of a test
    // program (done for gtest programs), or of a benchmark program.
    static void StopAndRemoveFolder();

    // The settings the fixture starts with: the private folder's log, the
    // build's core archive and engine font, no search path.
    static MvOgreStartupSettings TestSettings();
    // The private folder (ends with '/'), made on first use.
    static const std::string& GetFolder();

    Ogre::Root& GetRoot();
    Ogre::SceneManager* CreateSceneManager();
    void DestroySceneManager(Ogre::SceneManager* sceneManager);

    // Renders the camera's view into an offscreen target of the size and
    // reads it back (RGBA). False when the engine refused.
    bool RenderToImage(Ogre::Camera* camera, int width, int height, Ogre::Image& image);
};

// A fresh scene manager per test, on the shared engine.
class MvGLOgreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    MvGLOgre* m_engine = nullptr;
    Ogre::SceneManager* m_sceneManager = nullptr;
};

MV_NAMESPACE_END
