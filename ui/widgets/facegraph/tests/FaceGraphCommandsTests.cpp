// The canvas's command lines, and the names they refuse.

#include <gtest/gtest.h>

#include "FaceGraphTesting.h"
#include "ui/widgets/facegraph/MvFaceGraphCommands.h"

namespace MvTesting {
namespace {

// Names need the runtime's name table.
class FaceGraphCommandsTest : public FaceGraphFixture
{
};

// A refused line becomes the text "<refused>", so a comparison fails with a readable mismatch
// where reading the empty optional would be undefined.
std::string Text(const std::optional<MvString>& line)
{
    return line ? line->GetData() : "<refused>";
}

TEST_F(FaceGraphCommandsTest, ExactLines)
{
    namespace C = MvFaceGraphCommands;
    EXPECT_EQ(Text(C::SelectNode(MvName("Jaw_Open"))), "select -type \"node\" -names \"Jaw_Open\" -nozoom");
    EXPECT_EQ(Text(C::SelectNode(MvName("a"), " -add")), "select -type \"node\" -names \"a\" -nozoom -add");
    EXPECT_EQ(Text(C::SelectNode(MvName("a"), " -remove")), "select -type \"node\" -names \"a\" -nozoom -remove");
    // Several names share one quoted argument with a bar between them, which is why a bar inside a
    // name has to be refused.
    EXPECT_EQ(Text(C::SelectNodes({MvName("A"), MvName("B")})), "select -type \"node\" -names \"A|B\" -nozoom");
    EXPECT_STREQ(C::ClearNodeSelection().GetData(), "select -type \"node\" -clear -nozoom");
    EXPECT_EQ(Text(C::SelectLink(MvName("x"), MvName("y"))), "select -type \"link\" -node1 \"x\" -node2 \"y\" -nozoom");
    EXPECT_EQ(Text(C::Link(MvName("src"), MvName("dst"))), "graph -link -from \"src\" -to \"dst\" -linkfn \"linear\"");
    EXPECT_EQ(Text(C::Unlink(MvName("src"), MvName("dst"))), "graph -unlink -from \"src\" -to \"dst\"");
    EXPECT_EQ(Text(C::AddNode(MvString("MvCombinerNode"), MvString("new one"), -12, 340)),
              "graph -addnode -nodetype \"MvCombinerNode\" -name \"new one\" -nodex -12 -nodey 340");
    EXPECT_STREQ(C::Relayout().GetData(), "graph -layout");
    const std::vector<MvString> one = C::RemoveNodes({MvName("a")});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_STREQ(one[0].GetData(), "graph -removenode -name \"a\"");
    const std::vector<MvString> three = C::RemoveNodes({MvName("a"), MvName("b"), MvName("c")});
    // Three removals are wrapped in an opening and a closing line, 1 + 3 + 1 = 5, so index 3 is
    // the third name. A single name goes out without the wrapping.
    ASSERT_EQ(three.size(), 5u);
    EXPECT_STREQ(three[0].GetData(), "batch");
    EXPECT_STREQ(three[3].GetData(), "graph -removenode -name \"c\"");
    EXPECT_STREQ(three[4].GetData(), "execBatch -removednodes");
    EXPECT_TRUE(C::RemoveNodes({}).empty());
}

TEST_F(FaceGraphCommandsTest, TypedNamesThatCouldBreakTheLineAreRefused)
{
    namespace C = MvFaceGraphCommands;
    for (const char* bad : {"a\"b", "a|b", "a;b", "tab\there", "line\nbreak", "\x1b"})
    {
        SCOPED_TRACE(bad);
        const MvString name(bad);
        EXPECT_FALSE(C::IsSafeNodeName(name));
        EXPECT_FALSE(C::AddNode(MvString("MvCombinerNode"), name, 0, 0));
        // Names from the graph pass the same check before they go in.
        const MvName asName(name);
        // The name is turned back into text first, and the refusals are expected only if that text
        // still fails the check.
        if (!C::IsSafeNodeName(asName.GetAsString()))
        {
            EXPECT_FALSE(C::SelectNode(asName));
            // One bad name refuses the whole list; the good one is not sent alone.
            EXPECT_FALSE(C::SelectNodes({MvName("ok"), asName}));
            EXPECT_TRUE(C::RemoveNodes({MvName("ok"), asName}).empty());
        }
    }
    EXPECT_FALSE(C::AddNode(MvString("MvCombinerNode"), MvString(""), 0, 0));
    // The node type is checked like the name, since it stands in quotes too.
    EXPECT_FALSE(C::AddNode(MvString("Mv\"Node"), MvString("x"), 0, 0));
    EXPECT_FALSE(C::SelectNodes({}));
    EXPECT_TRUE(C::IsSafeNodeName(MvString("Smile_L 2")));
    // The literal is split because the f after \xB6 would otherwise be read as another hex digit.
    // The two bytes are one UTF-8 letter, so bytes above 0x7F must not count as control
    // characters.
    EXPECT_TRUE(C::IsSafeNodeName(MvString("Mund\xC3\xB6" "ffnung")));
}

}  // namespace
}  // namespace MvTesting
