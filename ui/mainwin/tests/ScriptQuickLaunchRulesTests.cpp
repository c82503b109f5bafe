// A quick-launch button's properties: what OK stores and shows, what a
// loaded record changes, and the command a browsed script becomes.

#include <gtest/gtest.h>

#include "ui/mainwin/MvScriptQuickLaunchPropertiesRules.h"

using namespace KelbruEnt::Mien;

namespace {

// The shape of this text, exec -f and then the path in double quotes, is also what the browse
// table below expects, so a row there can pass it as the command the button already has.
const std::string kRun = "exec -f \"/s/run.mvl\"";
const std::string kOther = "exec -f \"/s/other.mvl\"";

TEST(QuickLaunchConfirm, ToolTipFollowsTheCommandWhenEmptyOrTheOldCommand)
{
    // One row is one press of OK. In the third, the old command is also the tool tip, so it counts
    // as not typed by hand and turns into kOther along with the command.
    const struct
    {
        const char* name;
        std::string oldCommand;
        MvQuickLaunchButtonValues typed;
        MvQuickLaunchButtonValues stored;
        // The text the button shows, which can differ from the stored tool tip: with all three
        // fields empty nothing is stored but kMvQuickLaunchHint appears, while an icon alone gives
        // an empty text.
        std::string window;
    } cases[] = {
        {"typed tool tip kept", kRun, {"a.ico", "Wave", kOther}, {"a.ico", "Wave", kOther}, "Wave"},
        {"empty tool tip takes the command", "", {"", "", kRun}, {"", kRun, kRun}, kRun},
        {"old command as tool tip follows", kRun, {"", kRun, kOther}, {"", kOther, kOther}, kOther},
        {"no old command: a tool tip equal to nothing is kept", "", {"", "Wave", kRun}, {"", "Wave", kRun}, "Wave"},
        {"all cleared: nothing stored, the hint shown", kRun, {"", "", ""}, {"", "", ""}, kMvQuickLaunchHint},
        {"old command cleared with its tool tip", kRun, {"", kRun, ""}, {"", "", ""}, kMvQuickLaunchHint},
        {"icon only", "", {"a.ico", "", ""}, {"a.ico", "", ""}, ""},
    };
    for (const auto& c : cases)
    {
        const MvQuickLaunchConfirmed result = MvConfirmQuickLaunchProperties(c.oldCommand, c.typed);
        EXPECT_EQ(result.stored, c.stored) << c.name;
        EXPECT_EQ(result.windowToolTip, c.window) << c.name;
    }
}

TEST(QuickLaunchLoad, RecordToolTipElseCommandElseNone)
{
    EXPECT_EQ(MvLoadedQuickLaunchToolTip("Wave", kRun), "Wave");
    EXPECT_EQ(MvLoadedQuickLaunchToolTip("", kRun), kRun);
    // With neither text the result is std::nullopt and not an empty string, so a caller can tell
    // that there is no tool tip to set.
    EXPECT_EQ(MvLoadedQuickLaunchToolTip("", ""), std::nullopt);
}

TEST(QuickLaunchBrowse, AChosenScriptBecomesAQuotedExecLine)
{
    const struct
    {
        const char* name;
        // An empty path stands for a cancelled file dialog. The zero byte row passes its length,
        // 10, because a string built from the bare literal would end at the zero after "/s/a".
        std::string path;
        std::string buttonCommand;
        std::string buttonToolTip;
        bool accepted;
        std::string command;
        // True only if the tool tip equals a command that is not empty: kRun with kRun follows,
        // two empty texts do not.
        bool follows;
        // Kept apart from accepted because a cancelled choice is neither: it is not accepted, yet
        // gives no refusal text.
        bool refused;
    } cases[] = {
        {"cancelled", "", kRun, kRun, false, "", false, false},
        {"plain path", "/s/new.mvl", "", "", true, "exec -f \"/s/new.mvl\"", false, false},
        {"blanks and non-ASCII are carried", "/home/a b/Skripte/ü.py", "", "",
         true, "exec -f \"/home/a b/Skripte/ü.py\"", false, false},
        {"tool tip was the command: follows", "/s/new.mvl", kRun, kRun, true, "exec -f \"/s/new.mvl\"", true, false},
        {"typed tool tip stays", "/s/new.mvl", kRun, "Wave", true, "exec -f \"/s/new.mvl\"", false, false},
        {"no command: nothing to follow", "/s/new.mvl", "", "", true, "exec -f \"/s/new.mvl\"", false, false},
        {"double quote refused", "/s/a\".mvl", kRun, kRun, false, "", false, true},
        {"semicolon refused", "/s/a;quit.mvl", kRun, kRun, false, "", false, true},
        {"newline refused", "/s/a\nquit.mvl", "", "", false, "", false, true},
        {"tab refused", "/s/a\tb.mvl", "", "", false, "", false, true},
        {"zero byte refused", std::string("/s/a\0b.mvl", 10), "", "", false, "", false, true},
    };
    for (const auto& c : cases)
    {
        const MvQuickLaunchBrowsedCommand result = MvBrowseQuickLaunchCommand(c.path, c.buttonCommand, c.buttonToolTip);
        EXPECT_EQ(result.accepted, c.accepted) << c.name;
        EXPECT_EQ(result.command, c.command) << c.name;
        EXPECT_EQ(result.toolTipFollows, c.follows) << c.name;
        EXPECT_EQ(!result.refusal.empty(), c.refused) << c.name;
    }
    const MvQuickLaunchBrowsedCommand refused = MvBrowseQuickLaunchCommand("/s/a;quit.mvl", "", "");
    // The message repeats the path with the refused character shown as a question mark, so a;quit
    // reads a?quit.
    EXPECT_NE(refused.refusal.find("/s/a?quit.mvl"), std::string::npos) << refused.refusal;
}

}  // namespace
