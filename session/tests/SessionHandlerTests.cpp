// The session's own handling of notifications: which curves the controller
// shows.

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

}  // namespace
}  // namespace MvTesting
