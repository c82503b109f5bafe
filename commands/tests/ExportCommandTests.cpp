/*
 * Runs the collapse, cook, ltf and fbx command lines against files in a private temporary folder
 * and judges them by their result, the text they print and the files they leave. A typical test
 * saves a sample actor, issues a line through Run or RunScript, then loads the output back or
 * reads its first four bytes. Refusals are kept in tables that pair a line with the error it must
 * print, so a new check usually means a new row. The path helpers are tested on their own, without
 * the fixture.
 */
#include <sys/stat.h>

#include <filesystem>

#include "commands/MvFilePathParts.h"
#include "commands/tests/CommandsTesting.h"
#include "commands/tests/ExportTesting.h"
#include "runtime/animation/MvAnimSet.h"

namespace MvTesting {
namespace {

// True for a folder as well as for a file, since stat succeeds on both. A path that stat can't
// examine counts as absent.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

TEST(FilePathParts, ExtensionsAreLookedForInTheFileNameOnly)
{
    // A dot counts only after the last slash or backslash: "/out.d/hero" keeps its whole path and
    // has an empty extension. With several dots the last one decides, so "a.b.movara" splits into
    // "a.b" and "movara". The extension comes back in the case it was written in.
    const struct
    {
        const char* path;
        const char* base;
        const char* extension;
    } cases[] = {
        {"/out/hero.movara_ingame", "/out/hero", "movara_ingame"},
        {"/out.d/hero", "/out.d/hero", ""},
        {"C:\\Out.v2\\Hero", "C:\\Out.v2\\Hero", ""},
        {"C:\\Out\\Hero.MOVARA", "C:\\Out\\Hero", "MOVARA"},
        {"hero", "hero", ""},
        {"a.b.movara", "a.b", "movara"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(MvPathWithoutExtension(MvString(c.path)).GetData(), c.base);
        EXPECT_STREQ(MvPathExtension(MvString(c.path)).GetData(), c.extension);
    }
    // Unlike the extension text above, this comparison ignores case. The second path has the
    // wanted ending on a folder, which must not count for the file inside it.
    EXPECT_TRUE(MvPathHasExtension(MvString("/x/Hero.MOVARA"), "movara"));
    EXPECT_FALSE(MvPathHasExtension(MvString("/x.movara/Hero"), "movara"));
}

class ExportCommands : public CommandsFixture
{
protected:
    // hero.movara in the private folder, with the export actor.
    std::string WriteActorFile(const char* name = "hero.movara")
    {
        MvActor actor;
        // The actor is named "hero" whatever the file is called, so a test that passes another
        // name varies the file name and nothing else.
        BuildExportActor(actor, "hero");
        const std::string path = temp.File(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns a string. The path is therefore returned after a failed save too,
        // and the test goes on.
        EXPECT_EQ(MvSaveActorToFile(actor, path.c_str()), MV_ERROR_SUCCESS);
        return path;
    }
};

TEST_F(ExportCommands, CollapsedActorKeepsTheDrivenTargetsAndPlaysAsTheOriginal)
{
    const std::string source = WriteActorFile();
    // Without -output the result goes beside the source, with "-FG_Collapsed" put before the
    // extension: hero.movara gives hero-FG_Collapsed.movara.
    ASSERT_TRUE(RunScript({"fgcollapse -file \"" + source + "\""}));
    const std::string output = temp.File("hero-FG_Collapsed.movara");
    ASSERT_TRUE(Exists(output));

    MvActor original;
    ASSERT_EQ(MvLoadActorFromFile(original, source.c_str()), MV_ERROR_SUCCESS);
    MvActor collapsed;
    ASSERT_EQ(MvLoadActorFromFile(collapsed, output.c_str()), MV_ERROR_SUCCESS);
    // The combiner went; Brow, which no animation moves, went too.
    const MvCompiledFaceGraph& graph = collapsed.GetCompiledFaceGraph();
    EXPECT_EQ(graph.GetNumNodes(), 2u);
    EXPECT_GE(graph.FindNodeIndex("Jaw"), 0);
    EXPECT_GE(graph.FindNodeIndex("Lid"), 0);
    MvAnim* talk = collapsed.GetAnim("Default", "talk");
    ASSERT_NE(talk, nullptr);
    // In the source, talk has a curve for Open and none for Jaw. With Open gone, the motion
    // survives only if the collapse gives talk a curve for Jaw itself.
    EXPECT_GE(talk->FindAnimCurve("Jaw"), 0);
    // The keys of talk lie at 0, 0.5 and 1. The times 0.2 and 0.7 fall between them, so the shape
    // of the collapsed curve is compared as well as its key values.
    for (float t : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f})
        EXPECT_NEAR(NodeValueWhilePlaying(collapsed, "Default", "talk", "Jaw", t),
                    NodeValueWhilePlaying(original, "Default", "talk", "Jaw", t), 0.01f)
            << t;
    EXPECT_TRUE(Printed("Face Graph collapse complete: " + source + " saved to " + output));
}

TEST_F(ExportCommands, ForcedNodesStayInTheCollapsedGraph)
{
    // The upper-case ending also shows that the source's extension is matched without regard to
    // case.
    const std::string source = WriteActorFile("Hero.MOVARA");
    const std::string output = temp.File("forced.movara");
    ASSERT_TRUE(RunScript({"fgcollapse -file \"" + source + "\" -output \"" + output + "\" -forcenodes \"Open|Brow\""}));
    MvActor collapsed;
    ASSERT_EQ(MvLoadActorFromFile(collapsed, output.c_str()), MV_ERROR_SUCCESS);
    // Jaw and Lid stay because animations drive them, Open and Brow because -forcenodes names
    // them, with "|" between the names: 2 + 2 = 4, the whole source graph.
    EXPECT_EQ(collapsed.GetCompiledFaceGraph().GetNumNodes(), 4u);
    EXPECT_GE(collapsed.GetCompiledFaceGraph().FindNodeIndex("Open"), 0);
    EXPECT_GE(collapsed.GetCompiledFaceGraph().FindNodeIndex("Brow"), 0);
}

TEST_F(ExportCommands, CollapseRefusals)
{
    const std::string actor = WriteActorFile();
    const std::string text = temp.File("hero.txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a command looks at it.
    std::ofstream(text) << "x";
    // hero.txt exists, so its row fails on the ending alone. Adding ".movara" to that path names a
    // file that isn't there, although hero.txt is. The last row gives a folder as -output: the
    // source is valid and it is the save that fails.
    const struct
    {
        std::string line;
        std::string error;
    } cases[] = {
        {"fgcollapse", "ERROR: invalid arguments (must specify -file)!"},
        {"fgcollapse -file \"" + text + "\"", "ERROR: file does not exist or is not a .movara file!"},
        {"fgcollapse -file \"" + temp.File("missing.movara") + "\"", "ERROR: file does not exist!"},
        {"fgcollapse -file \"" + text + ".movara\"", "ERROR: file does not exist!"},
        {"fgcollapse -file \"" + actor + "\" -output \"" + temp.Path() + "\"",
         "ERROR: failed to save actor to " + temp.Path() + "!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.error));
    }
}

TEST_F(ExportCommands, CookWritesTheNamedFileInThePlatformsByteOrder)
{
    const std::string source = WriteActorFile("Hero.MOVARA");
    // The platform word selects the byte order, which shows in the first four bytes of the output:
    // MVAE for the two little-endian rows, MVAB for the two big-endian ones.
    const struct
    {
        const char* platform;
        const char* magic;
        const char* line;
    } cases[] = {
        {"pc", "MVAE", "Platform: PC"},
        {"XBOX360", "MVAB", "Platform: XBox 360"},
        {"bigendian", "MVAB", "Platform: Unknown Big Endian"},
        {"LITTLEENDIAN", "MVAE", "Platform: Unknown Little Endian"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.platform);
        ASSERT_EQ(Run(std::string("cook -platform ") + c.platform + " -file \"" + source + "\""),
                  MvCommandResult::Success);
        EXPECT_TRUE(Printed(c.line));
        // The output name repeats the platform word exactly as typed, while the extension comes
        // out in lower case although the source ends in .MOVARA: "XBOX360" gives
        // Hero-Cooked_XBOX360.movara.
        const std::string output = temp.File(std::string("Hero-Cooked_") + c.platform + ".movara");
        EXPECT_EQ(FileMagic(output), c.magic);
        MvActor cooked;
        // One loader has to read both byte orders, so the big-endian files are loaded here as well
        // and must still hold their animation.
        ASSERT_EQ(MvLoadActorFromFile(cooked, output.c_str()), MV_ERROR_SUCCESS);
        EXPECT_NE(cooked.GetAnim("Default", "talk"), nullptr);
    }

    // The same command cooks animation sets, and the output keeps the .animset ending. A group
    // with a name and no animations is enough to save and cook.
    MvAnimSet set;
    set.SetName("Mouth");
    MvAnimGroup group;
    group.SetName("Mouth");
    set.SetAnimGroup(group);
    const std::string setPath = temp.File("mouth.animset");
    ASSERT_EQ(MvSaveAnimSetToFile(set, setPath.c_str()), MV_ERROR_SUCCESS);
    ASSERT_EQ(Run("cook -platform xbox360 -file \"" + setPath + "\""), MvCommandResult::Success);
    EXPECT_EQ(FileMagic(temp.File("mouth-Cooked_xbox360.animset")), "MVAB");
}

TEST_F(ExportCommands, CookRefusals)
{
    const std::string source = WriteActorFile();
    // The platform word is accepted in upper case or lower case, as XBOX360 and xbox360 show in
    // the cook test, but the mixed form Xbox360 is refused. Neither hero.fbx nor none.movara
    // exists, yet their messages differ: the ending is judged before the file is looked for.
    const struct
    {
        std::string line;
        const char* error;
    } cases[] = {
        {"cook -file \"" + source + "\"", "ERROR: invalid arguments (must specify both -platform and -file)!"},
        {"cook -platform pc", "ERROR: invalid arguments (must specify both -platform and -file)!"},
        {"cook -platform Xbox360 -file \"" + source + "\"", "ERROR: invalid platform!"},
        {"cook -platform mac -file \"" + source + "\"", "ERROR: invalid platform!"},
        {"cook -platform pc -file \"" + temp.File("hero.fbx") + "\"",
         "ERROR: file does not exist or is not a .animset or .movara file!"},
        {"cook -platform pc -file \"" + temp.File("none.movara") + "\"", "ERROR: file does not exist!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.error));
    }
    // This is the name the refused Xbox360 row would have written, so a bad platform must leave no
    // output behind.
    EXPECT_FALSE(Exists(temp.File("hero-Cooked_Xbox360.movara")));
}

TEST_F(ExportCommands, CookThatCannotWriteItsOutputFailsAndWritesNothing)
{
    // A folder where the cooked file should go: no file can be put there,
    // whoever runs the test.
    const std::string source = WriteActorFile();
    const std::string output = temp.File("hero-Cooked_pc.movara");
    std::filesystem::create_directories(output);
    EXPECT_EQ(Run("cook -platform pc -file \"" + source + "\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("ERROR: failed to save actor!"));
    // The folder must survive as a folder and stay empty: a failed save may neither replace it nor
    // leave a partial file inside it.
    EXPECT_TRUE(std::filesystem::is_directory(output));
    EXPECT_TRUE(std::filesystem::is_empty(output));
}

TEST_F(ExportCommands, LtfExportAlwaysFails)
{
    // Naming a group without an animation is refused for the missing half of the pair, before any
    // actor has been made by this test.
    EXPECT_EQ(Run("exportltf -file \"x.ltf\" -animgroup \"Default\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("-animgroup and -animname must both be specified!"));
    EXPECT_EQ(Run("exportltf -all"), MvCommandResult::Failure);
    EXPECT_TRUE(view.messages.empty() || !Printed("must both"));

    MakeActor();
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
    EXPECT_EQ(Run("exportltf -all -dir \"" + temp.Path() + "\""), MvCommandResult::Failure);
    MvString anim;
    ASSERT_TRUE(MvSessionProxy::GetSelectedAnim(anim));
    // The first animation in name order was selected before the export failed.
    EXPECT_STREQ(anim.GetData(), "blink");
    // A complete pair of group and animation fails too, so no form of the line tried here ends in
    // success.
    EXPECT_EQ(Run("exportltf -file \"x.ltf\" -animgroup \"Default\" -animname \"talk\""), MvCommandResult::Failure);
}

TEST_F(ExportCommands, FbxChecksItsArgumentsThenSaysItIsDisabled)
{
    MakeActor();
    const std::string rig = temp.File("rig.FBX");
    // Three letters are enough as content: the ending and the existence of the file are what the
    // rows below depend on.
    std::ofstream(rig) << "fbx";
    // The rows follow the order of the checks, and each gets past the one that stopped the row
    // before. rig.obj was never created but is refused for its ending, so that check precedes the
    // one for existence. rig.FBX passes both, which shows that case is ignored. The last row
    // satisfies them all and reaches the final message.
    const struct
    {
        std::string line;
        const char* error;
    } cases[] = {
        {"fbx -infile \"" + temp.File("rig.obj") + "\"", "Invalid arguments (-infile must end in .fbx)!"},
        {"fbx -infile \"" + temp.File("missing.fbx") + "\"", "The specified -infile does not exist!"},
        {"fbx -infile \"" + rig + "\" -group \"Default\" -anim \"talk\"", "No output fbx file specified."},
        {"fbx -infile \"" + rig + "\" -group \"Default\" -anim \"talk\" -outfile \"out.obj\"",
         "Invalid arguments (-outfile must end in .fbx)!"},
        {"fbx -infile \"" + rig + "\" -group \"Default\" -anim \"talk\" -outfile \"out.fbx\" -fullskeleton true",
         "FBX support is disabled!"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.error));
    }
    // Without -infile the remembered source file is used.
    ASSERT_EQ(Run("set -name \"fbx_export_input_file\" -value \"" + rig + "\""), MvCommandResult::Success);
    EXPECT_EQ(Run("fbx -group \"Default\" -anim \"talk\" -outfile \"o.fbx\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("FBX support is disabled!"));
}

}  // namespace
}  // namespace MvTesting
