// The session proxy's link edits and their refusal texts.

#include "SessionTesting.h"
#include "session/MvSessionProxyFaceGraphLinks.h"

namespace MvTesting {
namespace {

// Checks which links between face graph nodes are accepted and which are refused with a reason.
// Node looks names up in the actor's own graph, so the rows act on one graph that keeps changing
// as links are made.
class FaceGraphLinkTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
    }
    MvFaceGraphNode* Node(const char* name) { return session->GetActor()->GetFaceGraph().FindNode(name); }
};

TEST_F(FaceGraphLinkTest, RefusedLinksPrintTheirReasonInTheStatusLine)
{
    const MvArray<float> none;
    struct Row
    {
        const char* from;
        const char* to;
        const char* fn;
        const char* error;  // null: linked
    } rows[] = {
        {"C", "B", "linear", nullptr},
        {"C", "B", "linear", "duplicate link!"},
        {"B", "B", "linear", "link would create cycle!"},
        {"B", "C", "linear", "link would create cycle!"},
    };
    // Row order matters: the first row makes the link that the second repeats and that the fourth
    // would close into a cycle.
    for (const Row& row : rows)
    {
        host.statusErrors.clear();
        EXPECT_EQ(MvSessionProxy::AddFaceGraphLink(Node(row.from), Node(row.to), row.fn, none), row.error == nullptr)
            << row.from << " " << row.to;
        if (row.error)
        {
            ASSERT_EQ(host.statusErrors.size(), 1u);
            EXPECT_EQ(host.statusErrors[0], row.error);
        }
        else
        {
            EXPECT_TRUE(host.statusErrors.empty());
        }
    }
    EXPECT_FALSE(MvSessionProxy::AddFaceGraphLink(nullptr, Node("B"), "linear", none));
    EXPECT_FALSE(MvSessionProxy::AddFaceGraphLink(Node("C"), Node("B"), "", none));
    // The link was added with C first and B second, while this call passes B first; a second
    // removal finds no link left and answers false.
    EXPECT_TRUE(MvSessionProxy::RemoveFaceGraphLink(Node("B"), Node("C")));
    EXPECT_FALSE(MvSessionProxy::RemoveFaceGraphLink(Node("B"), Node("C")));
}

}  // namespace
}  // namespace MvTesting
