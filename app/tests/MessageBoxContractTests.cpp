// The three users of the message-box contract agree on a box nobody can
// answer: the session (no window), Python's default host and the
// application's prompts (no toolkit) log the same text at the same level
// and give the same answer.

#include <gtest/gtest.h>

#include "app/MvPrompts.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "python/MvPythonHost.h"
#include "session/MvSessionHost.h"

using namespace KelbruEnt::Mien;

namespace {

struct Outcome
{
    int32_t answer;
    std::vector<MvTesting::MvViewMessage> messages;
};

TEST(MessageBoxContract, SessionPythonAndTheAppAnswerAnUnshownBoxAlike)
{
    const struct
    {
        MvMessageBoxButtons buttons;
        MvMessageBoxIcon icon;
    } cases[] = {
        {MBB_OK, MBI_None},         {MBB_OK, MBI_Information},     {MBB_OK, MBI_Exclamation},
        {MBB_OK, MBI_Error},        {MBB_YesNo, MBI_Question},     {MBB_YesNoCancel, MBI_Question},
        {MBB_YesNo, MBI_Exclamation},
    };
    MvTesting::MvScopedConsoleEngine engine;
    MvStayOnTopSuspension noPanes;
    const MvString text("Nobody is there.");
    for (const auto& c : cases)
    {
        const int32_t style = static_cast<int32_t>(c.buttons) | static_cast<int32_t>(c.icon);
        SCOPED_TRACE(style);
        const auto run = [&](auto show) {
            engine.view.messages.clear();
            Outcome outcome;
            outcome.answer = show();
            outcome.messages = engine.view.messages;
            return outcome;
        };
        MvSessionHost sessionHost;
        const Outcome session =
            run([&] { return static_cast<int32_t>(MvMessageBox(sessionHost, text, MvString("Box"), c.buttons, c.icon)); });
        MvPythonHost pythonHost;
        const Outcome python = run([&] { return pythonHost.ShowMessageBox(text, MvString("Box"), style); });
        MvPrompts prompts(nullptr, noPanes);
        const Outcome app = run([&] { return prompts.MessageBox(text.GetData(), "Box", style); });

        EXPECT_EQ(session.answer, MvUnshownMessageBoxAnswer(style));
        EXPECT_EQ(python.answer, session.answer);
        EXPECT_EQ(app.answer, session.answer);
        for (const Outcome* outcome : {&session, &python, &app})
        {
            ASSERT_FALSE(outcome->messages.empty());
            EXPECT_EQ(outcome->messages[0].text, "Nobody is there.");
            EXPECT_EQ(outcome->messages[0].level, MvMessageBoxLogLevel(style));
        }
        // The session also notes the question it answered itself.
        EXPECT_EQ(session.messages.size(), MvIsQuestionStyle(style) ? 2u : 1u);
        EXPECT_EQ(python.messages.size(), 1u);
        EXPECT_EQ(app.messages.size(), 1u);
    }
}

}  // namespace
