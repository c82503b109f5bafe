/*
 * Checks how the widget reads a skeleton from an actor's files on disk. PlaceActor() copies the
 * chosen files into a fresh folder, loads the actor and sets its asset name; GetSkeleton() then
 * sends the request through the mediator and returns the bones as text. The search goes from the
 * scene file to the mesh and from the mesh to the skeleton it names, and the tests follow it by
 * the order of the logged messages. Files are removed, renamed, cut or emptied to reach the error
 * paths.
 */
#include <filesystem>
#include <fstream>

#include "OgreSupport/Inc/MvOgreMinimalCommandLineWidget.h"
#include "OgreSupport/testing/MvTestAsset.h"
#include "app/MvStudioApp.h"
#include "commands/tests/CommandsTesting.h"
#include "session/MvSkeleton.h"
#include "session/MvSessionProxyPreview.h"
#include "ui/widgets/framework/MvWidgetMediator.h"

namespace MvTesting {
namespace {

namespace fs = std::filesystem;

// The test head's actor in a folder of its own (the test names it), with
// the program's and the user's resource folders in the private folder.
class MinimalWidgetTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // Comes after the base's SetUp(), which provides the temporary folder and the session. The
        // program folder set here is where the resources folder of the search path test lies.
        MvStudioApp::InitRun(temp.File("program/"), temp.File("documents/"));
        fs::create_directories(temp.File("program/Ogre/Resources"));
        session->SetForwarder(&mediator);
    }
    void TearDown() override
    {
        // The mediator is a member of this fixture, so the session lets go of it before the base
        // takes the rest down.
        session->SetForwarder(nullptr);
        CommandsFixture::TearDown();
    }

    // Copies the head's actor into the folder; the files listed are copied
    // beside it (from the generated head) under the asset name.
    std::string PlaceActor(const std::string& folder, const std::vector<std::string>& extensions,
                           const std::string& assetName = "MvTestHead")
    {
        fs::create_directories(folder);
        const std::string actor = folder + "head.movara";
        fs::copy_file(MvTestAssetActorPath(), actor, fs::copy_options::overwrite_existing);
        // Only the file's name changes with assetName; its content stays the same. A mesh copied
        // as head.mesh therefore still asks for MvTestHead.skeleton.
        for (const std::string& extension : extensions)
            fs::copy_file(MvTestAssetFolder() + "MvTestHead" + extension, folder + assetName + extension,
                          fs::copy_options::overwrite_existing);
        EXPECT_TRUE(MvSessionProxy::LoadActor(MvString(actor.c_str())));
        // Set after the load, so that this name takes the place of whatever the loaded actor
        // brings along.
        EXPECT_TRUE(MvSessionProxy::SetRenderAssetName(MvString(assetName.c_str())));
        return folder;
    }

    // The bones as "name<parent", in order.
    std::vector<std::string> GetSkeleton(MvSkeleton& skeleton)
    {
        // Cleared on each request, so Texts() holds the messages of the latest one and the tests
        // can use fixed positions in it.
        view.messages.clear();
        mediator.OnGetSkeleton(nullptr, skeleton, true);
        std::vector<std::string> bones;
        for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
        {
            const MvSkeletonBone* bone = skeleton.GetBone(i);
            // A bone without a parent ends in the bare sign, as in "root<".
            bones.push_back(std::string(bone->GetName().GetAsCstr()) + "<" +
                            (bone->GetParent() ? bone->GetParent()->GetName().GetAsCstr() : ""));
        }
        return bones;
    }

    std::vector<std::string> Texts() const { return view.Texts(); }

    // Declared before the widget, which takes its address: members are built in this order and
    // destroyed in the reverse one.
    MvWidgetMediator mediator;
    MvOgreMinimalCommandLineWidget widget{&mediator};
};

const std::vector<std::string> kHeadBones = {"root<", "head<root", "jaw<head"};

// Both files are renamed to head, so the mesh is found but the skeleton it names is not, although
// head.skeleton lies beside it. The asset name does not replace the name stored in the mesh.
TEST_F(MinimalWidgetTest, ReadsTheMeshAndSkeletonOfTheActorsFolderWithItsMessagesInOrder)
{
    const std::string folder = PlaceActor(temp.File("actor/"), {".mesh", ".skeleton"}, "head");
    MvSkeleton skeleton;
    EXPECT_TRUE(GetSkeleton(skeleton).empty());
    const std::vector<std::string> expected = {"Searching for head.scene",
                                               "Couldn't find head.scene!",
                                               "Searching for head.mesh",
                                               "Found " + folder + "head.mesh",
                                               "Searching for MvTestHead.skeleton",
                                               "Couldn't find MvTestHead.skeleton!",
                                               "Can't find skeleton file MvTestHead.skeleton!"};
    // The mesh names the skeleton by its own file name.
    EXPECT_EQ(Texts(), expected);
}

TEST_F(MinimalWidgetTest, FindsTheSkeletonTheMeshNames)
{
    const std::string folder = PlaceActor(temp.File("actor/"), {".mesh", ".skeleton"});
    MvSkeleton skeleton;
    EXPECT_EQ(GetSkeleton(skeleton), kHeadBones);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Searching for MvTestHead.scene", "Couldn't find MvTestHead.scene!",
                           "Searching for MvTestHead.mesh", "Found " + folder + "MvTestHead.mesh",
                           "Searching for MvTestHead.skeleton", "Found " + folder + "MvTestHead.skeleton"}));
    // Again: every request starts and stops its own managers.
    MvSkeleton again;
    EXPECT_EQ(GetSkeleton(again), kHeadBones);
}

// The scene has an entity with a.mesh, a node without an entity and an entity with b.mesh. Only
// b.mesh is on disk, so reading the bones proves that the last entity was taken.
TEST_F(MinimalWidgetTest, TheScenesLastEntityNamesTheMesh)
{
    const std::string folder = PlaceActor(temp.File("actor/"), {".skeleton"});
    fs::copy_file(MvTestAssetFolder() + "MvTestHead.mesh", folder + "b.mesh");
    std::ofstream(folder + "MvTestHead.scene")
        << "<scene><nodes><node name=\"one\"><entity name=\"e1\" meshFile=\"a.mesh\"/></node>"
           "<node name=\"two\"/><node name=\"three\"><entity name=\"e3\" meshFile=\"b.mesh\"/></node>"
           "</nodes></scene>";
    MvSkeleton skeleton;
    EXPECT_EQ(GetSkeleton(skeleton), kHeadBones);
    const std::vector<std::string> texts = Texts();
    // Stops the test before the fixed positions below could read past the end.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[1], "Found " + folder + "MvTestHead.scene");
    EXPECT_EQ(texts[2], "Searching for b.mesh");
}

TEST_F(MinimalWidgetTest, ASceneWithoutEntitiesWarnsAndUsesTheAssetsMesh)
{
    const std::string folder = PlaceActor(temp.File("actor/"), {".mesh", ".skeleton"});
    std::ofstream(folder + "MvTestHead.scene") << "<scene><nodes><node name=\"lamp\"/></nodes></scene>";
    MvSkeleton skeleton;
    EXPECT_EQ(GetSkeleton(skeleton), kHeadBones);
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[2], "A mesh could not be found in the MvTestHead.scene scene file, defaulting to MvTestHead.mesh.");
}

// The same mesh lies in both folders, so the bones cannot tell which copy was read; the path in
// the message does. Position 3 follows the two scene messages and the search for the mesh.
TEST_F(MinimalWidgetTest, ASearchPathWinsOverTheActorsFolder)
{
    const std::string resources = MvStudioApp::GetAppOgreResourcesDirectory();
    fs::copy_file(MvTestAssetFolder() + "MvTestHead.mesh", resources + "MvTestHead.mesh");
    PlaceActor(temp.File("actor/"), {".mesh", ".skeleton"});
    MvSkeleton skeleton;
    EXPECT_EQ(GetSkeleton(skeleton), kHeadBones);
    EXPECT_EQ(Texts()[3], "Found " + resources + "MvTestHead.mesh");
}

// The dot in v1.2 must not be taken for the start of an extension, which would cut the folder
// short.
TEST_F(MinimalWidgetTest, AFolderWithADotInItsNameIsTheActorsFolder)
{
    const std::string folder = PlaceActor(temp.File("v1.2/actor/"), {".mesh", ".skeleton"});
    MvSkeleton skeleton;
    EXPECT_EQ(GetSkeleton(skeleton), kHeadBones);
    EXPECT_EQ(Texts()[3], "Found " + folder + "MvTestHead.mesh");
}

// In the truncate column an extension cuts that file to 40 bytes, the word "empty" leaves a mesh
// file of zero length, and an empty text changes nothing.
TEST_F(MinimalWidgetTest, BadFilesLeaveTheSkeletonAsPassed)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> files;
        std::string truncate;
        std::string error;
    };
    const Case cases[] = {
        {"no mesh", {".skeleton"}, "", "Can't find mesh file MvTestHead.mesh!"},
        {"no skeleton", {".mesh"}, "", "Can't find skeleton file MvTestHead.skeleton!"},
        {"truncated mesh", {".mesh", ".skeleton"}, ".mesh",
         "An error occurred while trying to get the skeleton: The mesh file MvTestHead.mesh is cut short or "
         "damaged."},
        {"empty mesh", {".mesh"}, "empty", "Failed to load mesh file "},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, bad1 to bad4, so a file from an earlier case cannot
        // satisfy a later search.
        const std::string folder = PlaceActor(temp.File("bad" + std::to_string(++round) + "/"), c.files);
        if (c.truncate == "empty")
            std::ofstream(folder + "MvTestHead.mesh", std::ios::trunc);
        else if (!c.truncate.empty())
            fs::resize_file(folder + "MvTestHead" + c.truncate, 40);
        MvSkeleton skeleton;
        // This bone marks the skeleton as untouched: a failed read must neither clear it nor add
        // to it.
        skeleton.AddBone(new MvSkeletonBone(MvName("kept")));
        EXPECT_EQ(GetSkeleton(skeleton), std::vector<std::string>{"kept<"});
        EXPECT_TRUE(Printed(c.error)) << c.error;
    }
    // A cut skeleton reads as far as it goes: only bones of the head, no crash.
    const std::string folder = PlaceActor(temp.File("cut/"), {".mesh", ".skeleton"});
    fs::resize_file(folder + "MvTestHead.skeleton", 40);
    MvSkeleton cut;
    const std::vector<std::string> bones = GetSkeleton(cut);
    // The bones must be the first ones of the head's list, in order: none, "root<" alone or the
    // full three would pass.
    EXPECT_LE(bones.size(), kHeadBones.size());
    EXPECT_TRUE(std::equal(bones.begin(), bones.end(), kHeadBones.begin()));
    // The managers went every time: a good asset still reads.
    PlaceActor(temp.File("good/"), {".mesh", ".skeleton"});
    MvSkeleton skeleton;
    EXPECT_EQ(GetSkeleton(skeleton), kHeadBones);
}

// GetSkeleton() clears the messages before it asks, so an empty list afterwards means that the
// request itself logged nothing.
TEST_F(MinimalWidgetTest, WithoutAnActorOrAssetNameNothingIsSearched)
{
    MvSkeleton skeleton;
    Run("closeactor");
    EXPECT_TRUE(GetSkeleton(skeleton).empty());
    EXPECT_TRUE(Texts().empty());
}

// The folder ends after the last separator of either kind, so "/a.b/c\head.x" gives "/a.b/c\". In
// "/a.b/head" the dot belongs to a folder and cuts nothing. A path with no separator gives an
// empty folder.
TEST(MinimalWidgetActorFolder, StripsTheExtensionOfTheFileNameOnly)
{
    struct Case
    {
        const char* path;
        const char* folder;
    };
    for (const Case& c : {Case{"/a/b/head.movara", "/a/b/"}, Case{"C:\\a\\head.movara", "C:\\a\\"},
                          Case{"/a.b/head", "/a.b/"}, Case{"/a.b/c\\head.x", "/a.b/c\\"}, Case{"head.movara", ""},
                          Case{"", ""}})
        EXPECT_EQ(MvOgreMinimalCommandLineWidget::GetActorFolder(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace MvTesting
