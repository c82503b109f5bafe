// The render command end to end: a script run by movara-studio-console in a
// fresh HOME with the GL render system (on the display of xvfb-run) loads
// the studio's test head and renders frames to PNG files.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <Ogre.h>

#include "OgreSupport/testing/MvGLProgramRun.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "app/tests/MvInheritedEnvironment.h"

namespace MvTesting {
namespace {

using KelbruEnt::Mien::MvHeadlessOgre;
namespace L = MvTestHeadLayout;

// Runs render scripts in the studio's console program and judges them by exit status, log and the
// PNG files left behind. The fixture makes a folder for the frames, puts the loading of the head
// in front of a script body and hands the display settings to the program. The pixel test then
// starts an Ogre engine of its own to decode the frames and read the mesh bounds, and projects
// model-space boxes to find where the mouth and the head must appear. The struct here holds such a
// box in pixels. The last test uses the plain program fixture, since it needs another current
// folder and no frames.
struct PixelBox
{
    int left, top, right, bottom;
    // Both edges count, so left 10 and right 12 cover three columns. A box whose right is below
    // its left contains nothing.
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

class RenderScriptTest : public MvGLProgramRun
{
protected:
    // A skip in the base set-up returns from that method only, so it has to be asked for here
    // before the folder is used.
    void SetUp() override
    {
        MvGLProgramRun::SetUp();
        if (IsSkipped())
            return;
        frames = folder.Path() + "frames/";
        fs::create_directories(frames);
    }

    // The body runs after the head is loaded, so it can render at once. The render system is
    // chosen on the command line, while the display reaches the program through its environment.
    RunResult RunScript(const std::string& body)
    {
        const std::string text = "set -name g_unattended -value 1;\nloadactor -file \"" + MvTestAssetActorPath() +
                                 "\";\n" + body;
        const std::vector<std::string> environment = MvGLDisplayEnvironment();
        return Run({"-ogre_rendersystem", "opengl", Script("render.mvl", text)}, "movara-studio-console", {},
                   environment);
    }

    // Ends with a newline so that calls can be joined into a script. The size must agree with the
    // side given to Project, or the boxes would not match the frame.
    std::string Render(const char* file) const
    {
        return "render -w 256 -h 256 -f \"" + frames + file + "\";\n";
    }

    // Needs StartReader first, because the PNG codec belongs to the engine started there.
    Ogre::Image Load(const std::string& file) const
    {
        Ogre::Image image;
        std::ifstream in(frames + file, std::ios::binary);
        // The false tells Ogre not to delete the file stream when it closes it, as the stream is a
        // local object here.
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&in, false));
        image.load(stream, "png");
        return image;
    }

    // The default render camera looks down -z from five mean half sizes in
    // front of the head's box, with the default 45 degrees; a model-space box
    // seen through it, in pixels of a square frame.
    PixelBox Project(const Ogre::AxisAlignedBox& asset, const float* low, const float* high, int side) const
    {
        const Ogre::Vector3 half = asset.getHalfSize();
        const Ogre::Vector3 eye = asset.getCenter() + Ogre::Vector3(0, 0, 5 * (half.x + half.y + half.z) / 3);
        // The tangent takes half of the 45 degrees, which gives about 2.414: a point lands on the
        // frame's edge when its sideways offset is about 0.414 of its depth.
        const float focal = 1.0f / std::tan(Ogre::Degree(22.5f).valueRadians());
        // Starts inside out, so the first corner inside the frame sets all four edges.
        PixelBox box{side, side, -1, -1};
        for (int corner = 0; corner < 8; ++corner)
        {
            // The three bits of the counter choose low or high for x, y and z: corner 5 is binary
            // 101, so high x, low y and high z.
            const Ogre::Vector3 p((corner & 1) ? high[0] : low[0], (corner & 2) ? high[1] : low[1],
                                  (corner & 4) ? high[2] : low[2]);
            const Ogre::Vector3 d = p - eye;
            // The camera looks down -z, so -d.z is the depth and must be above zero for every
            // corner. With side 256, an offset of 1 at depth 10 gives 0.2414, then 0.6207 of the
            // width, which is pixel 158.
            const int x = static_cast<int>((focal * d.x / -d.z * 0.5f + 0.5f) * side);
            // Image rows count downwards, hence the minus: the same offset of 1 upwards at depth
            // 10 gives row 97, above the middle row 128.
            const int y = static_cast<int>((0.5f - focal * d.y / -d.z * 0.5f) * side);
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
        return box;
    }

    // An engine of the test's own to read the frames (with the image codec)
    // and the head's bounds as the engine reads them from the mesh.
    Ogre::AxisAlignedBox StartReader()
    {
        // The engine has to exist before the singletons below are used, and it is kept in a member
        // so that frames can still be decoded after this method returns.
        reader = std::make_unique<MvHeadlessOgre>();
        reader->GetRoot().loadPlugin(std::string(MV_OGRE_PLUGIN_DIR) + "/Codec_STBI");
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(MvTestAssetFolder(), "FileSystem", "Head");
        Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup("Head");
        return Ogre::MeshManager::getSingleton().load(std::string(L::kBaseName) + ".mesh", "Head")->getBounds();
    }

    std::string frames;
    std::unique_ptr<MvHeadlessOgre> reader;
};

// Takes three frames in one run. The weight frame goes back to time 0, so it has the pose of the
// closed frame and differs from it by the colouring alone.
TEST_F(RenderScriptTest, TheOpenJawShowsInTheMouthOnlyAndTheWeightPassInItsColours)
{
    // The jaw-open curve of an animation drives the node: 0 at time 0, 1 at time 1.
    const RunResult run = RunScript(
        "anim -add -group \"Default\" -name \"jaw\";\n"
        "curve -add -group \"Default\" -anim \"jaw\" -name \"jaw_open\";\n"
        "select -type \"curve\" -names \"jaw_open\";\n"
        "key -insert -curveName \"jaw_open\" -time 0 -value 0;\n"
        "key -insert -curveName \"jaw_open\" -time 1 -value 1;\n"
        "currenttime -new 0;\n" +
        Render("closed.png") + "currenttime -new 1;\n" + Render("open.png") + "currenttime -new 0;\n" +
        "ogre -showboneweights;\n" + Render("weights.png") + "ogre -hideboneweights;\n" +
        "print -message \"frames rendered\";\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = StudioLog();
    // The print is the script's last command, so its text in the log shows that every command
    // before it was run.
    EXPECT_NE(log.find("frames rendered"), std::string::npos) << log;
    const Ogre::AxisAlignedBox asset = StartReader();
    const Ogre::Image closed = Load("closed.png");
    const Ogre::Image open = Load("open.png");
    const Ogre::Image weights = Load("weights.png");
    for (const Ogre::Image* image : {&closed, &open, &weights})
    {
        // Asserted before any pixel is read, because the loop below indexes the full 256 by 256.
        ASSERT_EQ(image->getWidth(), 256u);
        ASSERT_EQ(image->getHeight(), 256u);
    }

    const PixelBox mouth = Project(asset, L::kMouthBoxMin, L::kMouthBoxMax, 256);
    const float headLow[3] = {asset.getMinimum().x, asset.getMinimum().y, asset.getMinimum().z};
    const float headHigh[3] = {asset.getMaximum().x, asset.getMaximum().y, asset.getMaximum().z};
    const PixelBox head = Project(asset, headLow, headHigh, 256);
    // Two pixels of margin take up the rounding of the projection at the head's outline.
    const PixelBox grown{head.left - 2, head.top - 2, head.right + 2, head.bottom + 2};
    int mouthPixels = 0;
    int mouthDiffering = 0;
    int outsideDiffering = 0;
    int headPixels = 0;
    int impure = 0;
    // Adds up the differences of red, green and blue, so the result runs from 0 to 3 for ordinary
    // colours. A change of 0.05 in each channel gives 0.15 and passes the 0.1 used for the mouth.
    // Alpha is left out.
    auto difference = [](const Ogre::ColourValue& a, const Ogre::ColourValue& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
        {
            const Ogre::ColourValue a = closed.getColourAt(x, y, 0);
            const Ogre::ColourValue b = open.getColourAt(x, y, 0);
            if (mouth.Contains(x, y))
            {
                ++mouthPixels;
                mouthDiffering += difference(a, b) > 0.1f ? 1 : 0;
            }
            // No tolerance here: a single background pixel that changes with the jaw fails the
            // test. Head pixels outside the mouth box are not counted in either tally.
            if (!grown.Contains(x, y))
                outsideDiffering += difference(a, b) > 0.0f ? 1 : 0;
            // The head under the weight pass: unlit, every vertex green (one
            // bone) or blue (two), so only their blends between vertices.
            const Ogre::ColourValue w = weights.getColourAt(x, y, 0);
            // The background looks the same in both frames and cancels out, so a clear difference
            // marks a pixel of the head.
            if (difference(w, a) > 0.3f)
            {
                ++headPixels;
                // A blend of pure green and pure blue has no red and adds up to 1, such as 0.5 and
                // 0.5 halfway between two vertices. A lit grey of 0.4 in each channel fails on its
                // red.
                impure += (w.r > 0.05f || std::abs(w.g + w.b - 1.0f) > 0.05f) ? 1 : 0;
            }
        }
    // Keeps the share below from resting on a handful of pixels: with 150 in the box, more than 15
    // must change.
    ASSERT_GT(mouthPixels, 100);
    EXPECT_GT(mouthDiffering, mouthPixels / 10) << "of " << mouthPixels;
    EXPECT_EQ(outsideDiffering, 0);
    ASSERT_GT(headPixels, 2000);
    // The silhouette's pixels blend with the background.
    EXPECT_LT(impure, headPixels / 50) << "of " << headPixels;
}

TEST_F(RenderScriptTest, TheViewportsDefaultCameraIsRefused)
{
    // Here the failed command ends the script, which is why the exit status must not be zero.
    const RunResult run = RunScript("render -camera \"<Default>\" -w 64 -h 64 -f \"" + frames + "default.png\";\n");
    EXPECT_NE(run.status, 0) << run.output;
    const std::string log = StudioLog();
    EXPECT_NE(log.find("Specifying the default camera [\"<Default>\"] is not allowed because default cameras are "
                       "viewport specific. To use the default render camera, omit the -camera argument to the render "
                       "command."),
              std::string::npos)
        << log;
    // The refusal has to come before anything is written.
    EXPECT_FALSE(fs::exists(frames + "default.png"));
}

TEST_F(RenderScriptTest, RefusedSizesAndAFailedWriteLeaveTheNextRenderFree)
{
    // From Python, whose failed commands do not end the script.
    const std::string actor = MvTestAssetActorPath();
    // Each call appends one flag to the Python list, so the flags stand in the order of the
    // renders.
    auto render = [&](const std::string& size, const std::string& file) {
        return "results.append(MvStudio.issueCommand('render " + size + " -f \"" + frames + file + "\"'))\n";
    };
    const std::string script = "import MvStudio\n"
                               "MvStudio.issueCommand('set -name g_unattended -value 1')\n"
                               "MvStudio.issueCommand('loadactor -file \"" + actor + "\"')\n"
                               "results = []\n" +
                               render("-w 0 -h 64", "zero.png") + render("-w 64 -h 100000", "huge.png") +
                               render("-w 32 -h 32", "frame.notanimage") + render("-w 32 -h 32", "after.png") +
                               "MvStudio.issueCommand('print -message \"results %s\"' % results)\n";
    const std::vector<std::string> environment = MvGLDisplayEnvironment();
    const RunResult run = Run({"-ogre_rendersystem", "opengl", Script("render.py", script)}, "movara-studio-console",
                              {}, environment);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string log = StudioLog();
    // In order: a width of zero, a height that is too large, a file ending that is no image
    // format, and a plain render that must work after the three failures.
    EXPECT_NE(log.find("results [False, False, False, True]"), std::string::npos) << log;
    // The text stops before the upper limit, so the test does not depend on its value.
    EXPECT_NE(log.find("Cannot render a frame of 0 by 64 pixels: the width and the height must be between 1 and "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Cannot render a frame of 64 by 100000 pixels"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(frames + "zero.png"));
    EXPECT_TRUE(fs::exists(frames + "after.png"));
}

// A bare actor name is a file of the current folder: its render asset is
// found beside it, not in a folder named after the actor.
TEST_F(MvGLProgramRun, ABareActorNameFindsItsRenderAssetInTheCurrentFolder)
{
    const std::string actors = folder.Path() + "actors/";
    fs::create_directories(actors);
    for (const char* ending : {".movara", ".scene", ".mesh", ".skeleton", ".material"})
        fs::copy_file(MvTestAssetFolder() + L::kBaseName + ending, actors + L::kBaseName + ending);
    const std::string py = Script("check.py", "import MvStudio\n"
                                              "MvStudio.issueCommand('set -name g_unattended -value 1')\n"
                                              "MvStudio.issueCommand('loadactor -file \"MvTestHead.movara\"')\n"
                                              "open('valid.txt', 'w').write(str(MvStudio.isRenderAssetValid()))\n");
    // The third argument makes the actor's folder the current one, so both the bare actor name and
    // the relative valid.txt resolve there.
    const RunResult run = Run({"-ogre_rendersystem", "opengl", py}, "movara-studio-console", actors,
                              MvGLDisplayEnvironment());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("Cannot locate resource"), std::string::npos) << run.output;
    EXPECT_EQ(MvTempFolder::Read(actors + "valid.txt"), "True") << run.output;
}

}  // namespace
}  // namespace MvTesting
