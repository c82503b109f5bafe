/*
 * Checks how the render engine chooses its render system, starts, sets up its resource folders and
 * gives up when a start fails. The choice and the calls without a root need no engine. The GL
 * tests share one running engine, so what they create in its managers has to be removed or named
 * apart. The failure tests stop that engine before and after each case, because a start that finds
 * a root succeeds at once and a failed one disables rendering for later starts. Console texts are
 * captured and compared with the expected messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <Ogre.h>
#include <OgreFontManager.h>

#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "OgreSupport/testing/MvGLOgre.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace {

// Looks for a part of a text, not the whole, so an expected message may leave out an ending that
// varies, such as the reason after "has been disabled: ".
bool Contains(const std::vector<std::string>& texts, const std::string& wanted)
{
    for (const std::string& text : texts)
        if (text.find(wanted) != std::string::npos)
            return true;
    return false;
}

struct ChoiceCase
{
    const char* requested;
    const char* defaultName;
    // The complete console output in order; empty means that nothing may be logged.
    std::vector<std::string> errors;
};

class RenderSystemChoiceTest : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(RenderSystemChoiceTest, ChoosesOpenGLAndLogsUnknownNames)
{
    MvTesting::MvScopedConsoleEngine console;
    EXPECT_EQ(MvOgreRenderEngine::ChooseRenderSystem(GetParam().requested, GetParam().defaultName), "opengl");
    // Compares whole lists, so an extra, missing or reordered message fails as well.
    EXPECT_EQ(console.view.Texts(), GetParam().errors);
}

// Letter case does not matter, and the default is looked at only when the request is unknown:
// "OPENGL" with the default "bogus" logs nothing. "vulkan" with "Bogus" fails twice, logs both
// names in lower case and still ends at "opengl".
INSTANTIATE_TEST_SUITE_P(
    Names, RenderSystemChoiceTest,
    ::testing::Values(
        ChoiceCase{"opengl", "opengl", {}}, ChoiceCase{"OpenGL", "opengl", {}}, ChoiceCase{"OPENGL", "bogus", {}},
        // The other platform's renderer does not exist here.
        ChoiceCase{"Direct3D",
                   "opengl",
                   {"The specified render system \"direct3d\" does not exist, switching to default \"opengl\"!"}},
        ChoiceCase{"null", "OpenGL",
                   {"The specified render system \"null\" does not exist, switching to default \"opengl\"!"}},
        ChoiceCase{"vulkan",
                   "Bogus",
                   {"The specified render system \"vulkan\" does not exist, switching to default \"bogus\"!",
                    "The specified default render system \"bogus\" does not exist, switching to \"opengl\"!"}}));

TEST(RenderEngineWithoutRoot, EveryOperationDoesNothing)
{
    // The precondition for the rest: with a root present, the calls below would act on a live
    // engine.
    ASSERT_EQ(MvOgreRenderEngine::GetRoot(), nullptr);
    MvOgreRenderEngine::SetupResourceGroups("/tmp/", {"/tmp/"});
    EXPECT_FALSE(MvOgreRenderEngine::IsStudioResourceLocation(MvString("/tmp/")));
    // Stopping an engine that was never started must simply return.
    MvOgreRenderEngine::Stop();
    EXPECT_EQ(MvOgreRenderEngine::GetHiddenPrimaryWindow(), nullptr);
}

// The shared engine of the fixture, as the start-up leaves it.
using RenderEngineStartTest = MvGLOgreTest;

TEST_F(RenderEngineStartTest, StartsGLWithTheHiddenWindowTheGroupsAndTheFont)
{
    Ogre::Root& root = m_engine->GetRoot();
    ASSERT_NE(root.getRenderSystem(), nullptr);
    EXPECT_NE(root.getRenderSystem()->getName().find("GL"), std::string::npos);
    Ogre::RenderWindow* hidden = MvOgreRenderEngine::GetHiddenPrimaryWindow();
    // The checks below use the pointer, so a missing window has to end the test here.
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->getName(), "HiddenPrimaryRenderWindow");
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(hidden->getWidth(), 1u);
    EXPECT_EQ(Ogre::TextureManager::getSingleton().getDefaultNumMipmaps(), 5u);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    EXPECT_TRUE(groups.resourceGroupExists("Bootstrap"));
    EXPECT_TRUE(groups.resourceGroupExists("Movara_Studio"));
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName("Arial");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->isLoaded());
    EXPECT_TRUE(std::filesystem::exists(MvGLOgre::GetFolder() + "ogre-log.txt"));
    // A second start finds the root.
    EXPECT_TRUE(MvOgreRenderEngine::Start(MvGLOgre::TestSettings(), nullptr));
    // Compares addresses: the second start reports success but keeps the same root instead of
    // making another.
    EXPECT_EQ(MvOgreRenderEngine::GetRoot(), &root);
}

TEST_F(RenderEngineStartTest, RendersAnOffscreenTargetToAnImage)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
        "MvGLOgreTest_Red", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    // With lighting off, the result does not depend on lights. Material and vertex colours are all
    // red, so either source gives the same picture.
    pass->setLightingEnabled(false);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->setDiffuse(1, 0, 0, 1);
    pass->setAmbient(1, 0, 0);
    pass->setSelfIllumination(1, 0, 0);

    Ogre::ManualObject* quad = m_sceneManager->createManualObject("quad");
    quad->begin("MvGLOgreTest_Red", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // The corners run counterclockwise as seen from the camera on the positive z side, and quad()
    // joins them into two triangles.
    quad->position(-1, -1, 0);
    quad->colour(1, 0, 0);
    quad->position(1, -1, 0);
    quad->colour(1, 0, 0);
    quad->position(1, 1, 0);
    quad->colour(1, 0, 0);
    quad->position(-1, 1, 0);
    quad->colour(1, 0, 0);
    quad->quad(0, 1, 2, 3);
    quad->end();
    m_sceneManager->getRootSceneNode()->attachObject(quad);

    Ogre::Camera* camera = m_sceneManager->createCamera("camera");
    camera->setNearClipDistance(0.1f);
    Ogre::SceneNode* cameraNode = m_sceneManager->getRootSceneNode()->createChildSceneNode();
    cameraNode->attachObject(camera);
    cameraNode->setPosition(0, 0, 5);
    cameraNode->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);

    Ogre::Image image;
    // Reading a pixel needs a filled image, so a failed rendering ends the test here.
    ASSERT_TRUE(m_engine->RenderToImage(camera, 64, 48, image));
    EXPECT_EQ(image.getWidth(), 64u);
    EXPECT_EQ(image.getHeight(), 48u);
    // From 5 units away, Ogre's default view of 45 degrees sees about 2.07 units above and below
    // the centre. The quad reaches 1 unit, about 12 of 24 pixel rows, so it covers the centre but
    // not the corner.
    const Ogre::ColourValue centre = image.getColourAt(32, 24, 0);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    const Ogre::ColourValue corner = image.getColourAt(0, 0, 0);
    EXPECT_LT(corner.r, 0.1f);
    // The shared engine's material manager outlives this test, and a material left behind would
    // keep its name taken.
    Ogre::MaterialManager::getSingleton().remove(material);
}

TEST_F(RenderEngineStartTest, ActorFolderIsAddedUnlessItIsAStudioLocation)
{
    const std::string base = MvGLOgre::GetFolder();
    std::filesystem::create_directories(base + "Res");
    std::filesystem::create_directories(base + "actor");
    // The search path ends in a slash; the cases below depend on that.
    const std::vector<std::string> searchPaths = {base + "Res/"};
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();

    struct Case
    {
        std::string folder;
        bool added;
    };
    // "Res/" is the studio location itself and gets no actor group. "Res" without the slash does
    // not count as the same folder, so it is added, as is "actor/".
    for (const Case& c : {Case{base + "Res/", false}, Case{base + "Res", true}, Case{base + "actor/", true}})
    {
        SCOPED_TRACE(c.folder);
        MvOgreRenderEngine::SetupResourceGroups(c.folder.c_str(), searchPaths);
        EXPECT_EQ(groups.resourceGroupExists("Movara_Studio_Actor_Resources"), c.added);
        // Repeated set-ups must not pile up: the studio group keeps one location after each call.
        ASSERT_EQ(groups.getResourceLocationList("Movara_Studio").size(), 1u);
    }
    // Letter case and slash direction do not tell folders apart.
    std::string other = base + "RES\\";
    // "RES\" is taken for "Res/", but the closing slash of either kind still matters, as the case
    // of "Res" shows.
    EXPECT_TRUE(MvOgreRenderEngine::IsStudioResourceLocation(MvString(other.c_str())));
    EXPECT_FALSE(MvOgreRenderEngine::IsStudioResourceLocation(MvString((base + "actor/").c_str())));
    // The last case left an actor group behind; a null folder has to remove it.
    MvOgreRenderEngine::SetupResourceGroups(nullptr, {});
    EXPECT_FALSE(groups.resourceGroupExists("Movara_Studio_Actor_Resources"));
}

// Starts that disable rendering: each reports its text and leaves no root.
struct FailureCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Breaks one setting of an otherwise working set. A plain function pointer is enough because
    // the lambdas capture nothing.
    void (*spoil)(MvOgreStartupSettings&);
    std::vector<std::string> errors;
    // Texts that must not appear, used to show that the start stopped before a later step.
    std::vector<std::string> absent;
};

class RenderEngineFailureTest : public ::testing::TestWithParam<FailureCase>
{
protected:
    void SetUp() override
    {
        if (!MvOgreRenderEngine::HasDisplay())
            GTEST_SKIP() << "no display for the GL render system";
        // A start that finds a root returns true without reading its settings, so the shared
        // engine has to be gone before a case can fail.
        MvGLOgre::Stop();
    }
    void TearDown() override { MvGLOgre::Stop(); }
};

TEST_P(RenderEngineFailureTest, DisablesRenderingWithItsText)
{
    MvTesting::MvScopedConsoleEngine console;
    MvOgreStartupSettings settings = MvGLOgre::TestSettings();
    std::vector<std::string> boxes;
    // Collects the message boxes in a list, so the test can check that the user would have been
    // told.
    settings.showBox = [&](const std::string& text, const std::string&, bool) { boxes.push_back(text); };
    GetParam().spoil(settings);
    EXPECT_FALSE(MvOgreRenderEngine::Start(settings, nullptr));
    EXPECT_EQ(MvOgreRenderEngine::GetRoot(), nullptr);
    EXPECT_TRUE(MvOgreRenderEngine::IsDisabled());
    // Disabled for the run: no later start tries again.
    EXPECT_FALSE(MvOgreRenderEngine::Start(MvGLOgre::TestSettings(), nullptr));
    // Taken after both starts, so the list also holds anything the second one logged.
    const std::vector<std::string> texts = console.view.Texts();
    for (const std::string& error : GetParam().errors)
        EXPECT_TRUE(Contains(texts, error)) << error;
    for (const std::string& text : GetParam().absent)
        EXPECT_FALSE(Contains(texts, text)) << text;
    EXPECT_FALSE(boxes.empty());
}

// Each case breaks a later step than the plug-in or another way of the same step. For the corrupt
// archive the path leads to the log file, which is not a zip. The missing archive must end the
// start before fonts are tried, so the font message has to be absent.
INSTANTIATE_TEST_SUITE_P(
    Steps, RenderEngineFailureTest,
    ::testing::Values(
        FailureCase{"NoPlugin",
                    [](MvOgreStartupSettings& s) { s.pluginFolder = "/nonexistent-plugins"; },
                    {"An error occurred while loading the OpenGL render subsystem. OpenGL support has been disabled: ",
                     "The specified render system \"opengl\" could not be found!", "Ogre failed to initialize properly: "},
                    {}},
        FailureCase{"NoCoreArchive",
                    [](MvOgreStartupSettings& s) { s.coreArchivePath = "/nonexistent/OgreCore.zip"; },
                    {"The Ogre resource OgreCore.zip was not found or was corrupt. Please reinstall to correct this "
                     "problem. Rendering has been disabled for this session."},
                    {"Ogre could not initialize the font rendering system"}},
        FailureCase{"CorruptCoreArchive",
                    [](MvOgreStartupSettings& s) { s.coreArchivePath = s.logFilePath; },
                    {"The Ogre resource OgreCore.zip was not found or was corrupt."},
                    {}},
        FailureCase{"NoFont",
                    [](MvOgreStartupSettings& s) {
                        // Folder and file are both set because the expected message contains the
                        // full path joined from them.
                        s.fontsFolder = kMvOgreFontsFolder;
                        s.fontFile = "NoSuchFont.ttf";
                    },
                    {"Ogre could not initialize the font rendering system because the specified font could not be "
                     "found: /usr/share/fonts/truetype/liberation/NoSuchFont.ttf Rendering has been disabled for this "
                     "session."},
                    {}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
