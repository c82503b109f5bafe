// The message-box contract: which boxes are shown, the level an unshown
// one is logged at, its answer, and the engine's lines for it.

#include <gtest/gtest.h>

#include "console/MvMessageBoxStyle.h"
#include "console/testing/MvScopedConsoleEngine.h"

namespace {

using namespace KelbruEnt::Mien;

TEST(MessageBoxContract, ShownLoggedAndAnsweredByStyle)
{
    // In these rows a question is a style with bit 0x8, and adding bit 0x10 turns its unshown
    // answer from No to Cancel: 0xA gives MBR_No, 0x1A gives MBR_Cancel. The level follows bits
    // 0x100 and 0x200 alone, so 0x11A is a question and still logs as a Warning.
    const struct
    {
        int32_t style;
        bool question;
        MvConsoleLevel::Value level;
        int32_t unshownAnswer;
    } cases[] = {
        {0x4, false, MvConsoleLevel::Info, MBR_NotShown},      {0x5, false, MvConsoleLevel::Info, MBR_NotShown},
        {0x105, false, MvConsoleLevel::Warning, MBR_NotShown}, {0x205, false, MvConsoleLevel::Error, MBR_NotShown},
        // The exclamation test comes first.
        {0x305, false, MvConsoleLevel::Warning, MBR_NotShown}, {0x805, false, MvConsoleLevel::Info, MBR_NotShown},
        {0x2, false, MvConsoleLevel::Info, MBR_NotShown},      {0xA, true, MvConsoleLevel::Info, MBR_No},
        {0x40A, true, MvConsoleLevel::Info, MBR_No},           {0x40B, true, MvConsoleLevel::Info, MBR_No},
        {0x1A, true, MvConsoleLevel::Info, MBR_Cancel},        {0x41A, true, MvConsoleLevel::Info, MBR_Cancel},
        {0x11A, true, MvConsoleLevel::Warning, MBR_Cancel},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(MvIsQuestionStyle(c.style), c.question);
        EXPECT_EQ(MvMessageBoxLogLevel(c.style), c.level);
        EXPECT_EQ(MvUnshownMessageBoxAnswer(c.style), c.unshownAnswer);
        EXPECT_TRUE(MvIsMessageBoxShown(c.style, true, false));
        // The last two arguments decide together: with the first of them false no row is shown,
        // with true and false every row is, and with both true only the questions are.
        EXPECT_EQ(MvIsMessageBoxShown(c.style, true, true), c.question);
        EXPECT_FALSE(MvIsMessageBoxShown(c.style, false, false));
        EXPECT_FALSE(MvIsMessageBoxShown(c.style, false, true));
    }
}

TEST(MessageBoxContract, AnUnshownBoxLogsItsTextOnceByIcon)
{
    MvTesting::MvScopedConsoleEngine engine;
    const struct
    {
        int32_t style;
        int level;
        bool statusLine;
    } cases[] = {{0x105, MvConsoleLevel::Warning, true}, {0x205, MvConsoleLevel::Error, true},
                 {0x805, MvConsoleLevel::Info, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        // One engine serves all rows, so the view and the status line are emptied first. Otherwise
        // the second row would count two messages, and the 0x805 row would find the status text
        // left by 0x205.
        engine.view.messages.clear();
        engine.status.value.clear();
        EXPECT_EQ(MvAnswerUnshownMessageBox(MvString("the text"), c.style), MBR_NotShown);
        ASSERT_EQ(engine.view.messages.size(), 1u);
        EXPECT_EQ(engine.view.messages[0].level, c.level);
        EXPECT_EQ(engine.view.messages[0].text, "the text");
        EXPECT_EQ(engine.status.value.empty(), !c.statusLine);
    }
}

}  // namespace
