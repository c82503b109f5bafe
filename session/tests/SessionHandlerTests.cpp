// The session's own handling of notifications: which curves the controller
// shows and the sliders a time change lets go.

#include "runtime/actor/MvActorInstance.h"
#include "session/MvAnimController.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

class Handlers : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        MvAnim* talk = session->GetActor()->GetAnim("Default", "talk");
        MvAnimCurve second;
        second.SetName("C");
        second.InsertKey(MvAnimKey(0.5f, 1.0f, 0.0f, 0.0f));
        talk->AddAnimCurve(second);
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        forwarder.received.clear();
    }
    MvAnimController& controller() { return session->GetAnimController(); }
    std::vector<bool> Shown() { return {controller().IsCurveShown(0), controller().IsCurveShown(1)}; }
};

TEST_F(Handlers, TheControllerShowsExactlyTheSelectedCurves)
{
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"C"})));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A", "C"})));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    // A curve shown by hand goes when the selection is announced again.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A"})));
    controller().SetCurveShown(1, true);
    session->OnPhonemeMappingChanged(nullptr, session->GetPhonemeMap());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    controller().SetCurveShown(1, true);
    session->OnAnimPhonemeListChanged(nullptr, session->GetSelectedAnim(), nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    // Selecting the animation again empties the curve selection.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
}

// Moving the time lets go of the sliders the user dragged: every slider
// register back to 0 and ignored.
TEST_F(Handlers, ATimeChangeClearsTheSliderRegisters)
{
    MvActorInstance* instance = session->GetActorInstance();
    ASSERT_TRUE(instance->SetRegisterValue("A", 0.7f, 1));
    instance->GetRegisters().SetOp(static_cast<uint32_t>(session->GetActor()->GetCompiledFaceGraph().FindNodeIndex("A")),
                                   1, RO_Replace);
    ASSERT_TRUE(MvSessionProxy::SetCurrentTime(0.5f, false));
    EXPECT_EQ(instance->GetRegisterValue("A", 1), 0.0f);
    const uint32_t node = static_cast<uint32_t>(session->GetActor()->GetCompiledFaceGraph().FindNodeIndex("A"));
    EXPECT_EQ(instance->GetRegisters().GetFlags(node, 1) & kMvRegisterOpMask, RO_Ignore);
}

}  // namespace
}  // namespace MvTesting
