// The developer command's session options.

#include "SessionTesting.h"
#include "console/MvDeveloperCommands.h"
#include "session/MvSessionDeveloperOptions.h"

namespace MvTesting {
namespace {

class DeveloperOptionTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();  // A, B (input: A), C; "talk" drives A
        session->GetActor()->AddAnim("Default", MakeAnim("nodeless", "Z"));
    }
    bool Bake(const char* anim)
    {
        EXPECT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        EXPECT_TRUE(MvSessionProxy::SetSelectedAnim(anim));
        MvDeveloperCommand command;
        EXPECT_EQ(MvRunSessionDeveloperOption(MvString("-bakecurrentanimation"), MvCommandArgList(), command),
                  MvDeveloperOptionResult::Done);
        return command.FlushesUndo();
    }
    const MvAnimCurve& Curve(const char* anim)
    {
        MvAnim* found = nullptr;
        MvSessionProxy::GetAnim("Default", anim, found);
        return found->GetAnimCurve(0);
    }
};

TEST_F(DeveloperOptionTest, BakeReplacesDrivingCurvesAndKeepsTheGraph)
{
    const MvFaceGraphNode* b = session->GetActor()->GetFaceGraph().FindNode("B");
    ASSERT_EQ(b->GetNumInputLinks(), 1u);
    EXPECT_TRUE(Bake("talk")) << "a replaced curve empties the undo stacks";
    const MvAnimCurve& a = Curve("talk");
    ASSERT_GT(a.GetNumKeys(), 0u);
    EXPECT_NEAR(a.Evaluate(1.0f), 1.0f, 1e-3f);
    EXPECT_EQ(b->GetNumInputLinks(), 1u);
    EXPECT_STREQ(b->GetInputLink(0).GetSourceName().GetAsCstr(), "A");
    EXPECT_EQ(session->GetActor()->GetCompiledFaceGraph().GetNumNodes(), 3u);
}

TEST_F(DeveloperOptionTest, CurvesMatchingNoNodeAreLeftAndTheUndoStacksKept)
{
    const uint32_t keys = Curve("nodeless").GetNumKeys();
    EXPECT_FALSE(Bake("nodeless"));
    EXPECT_EQ(Curve("nodeless").GetNumKeys(), keys);
    MvDeveloperCommand command;
    MvSessionProxy::SetSelectedAnim("");
    EXPECT_EQ(MvRunSessionDeveloperOption(MvString("-bakecurrentanimation"), MvCommandArgList(), command),
              MvDeveloperOptionResult::Done);
    EXPECT_FALSE(command.FlushesUndo());
}

}  // namespace
}  // namespace MvTesting
