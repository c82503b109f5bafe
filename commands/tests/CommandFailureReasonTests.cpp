// Every command that fails says why in the line before "Command Failed".

#include "CommandsTesting.h"

#include <set>
#include <string>
#include <vector>

namespace MvTesting {
namespace {

class CommandFailureReasons : public CommandsFixture
{
};

// Runs the registered commands bare, first with no actor and then with one. Each failure needs a
// non-empty line of at least Warning level directly before its "Command Failed:" report.
TEST_F(CommandFailureReasons, EveryRegisteredCommandFailingWithoutArgumentsSaysWhy)
{
    // These end the program, take its memory or hold every later command
    // in a batch when they succeed.
    const std::set<std::string> skipped{"exit", "quit", "eatmem", "batch"};
    std::vector<std::string> names;
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
        names.push_back(MvVM::GetCommandEntry(i).name.GetData());
    // Guards against a nearly empty registry, with which the loops below would pass having checked
    // little.
    ASSERT_GT(names.size(), 50u);
    for (bool withActor : {false, true})
    {
        std::vector<std::string> silent;
        int failures = 0;
        for (const std::string& name : names)
        {
            if (skipped.count(name))
                continue;
            // The state is rebuilt before each command, since the one before may have altered or
            // closed the actor. A fatal assert inside MakeActor only leaves MakeActor; the wrapper
            // makes it end the test too.
            if (withActor)
                ASSERT_NO_FATAL_FAILURE(MakeActor()) << "after " << name;
            else
                ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
            // Any result other than Failure is passed over, not just Success.
            if (Run(name + ";") != MvCommandResult::Failure)
                continue;
            ++failures;
            const auto& lines = view.messages;
            size_t at = 0;
            // rfind with position 0 can match only at the start of the text, so this is a prefix
            // test.
            while (at < lines.size() && lines[at].text.rfind("Command Failed:", 0) != 0)
                ++at;
            // The bounds are tested first: with no report there is nothing to judge, and with the
            // report at index 0 there is no line before it to read. Both count as silent.
            if (at == lines.size() || at == 0 || lines[at - 1].level < MvConsoleLevel::Warning ||
                lines[at - 1].text.empty())
                silent.push_back(name);
        }
        // Without a single failure the check on silent would pass while proving nothing.
        EXPECT_GT(failures, 0);
        std::string list;
        for (const std::string& name : silent)
            list += " " + name;
        EXPECT_TRUE(silent.empty()) << (withActor ? "with" : "without") << " an actor, " << silent.size()
                                    << " failures give no reason:" << list;
    }
}

// The line before the engine's report of a failure, and whether it is the
// engine's own fallback for a command that said nothing.
std::string LineBeforeFailure(const std::vector<MvViewMessage>& lines)
{
    // Starts at 1 so that a line before always exists. If no report is found, the placeholder
    // returned contains none of the expected reasons, so the row fails.
    for (size_t at = 1; at < lines.size(); ++at)
        if (lines[at].text.rfind("Command Failed:", 0) == 0 || lines[at].text.rfind("Invalid Arguments:", 0) == 0)
            return lines[at - 1].text;
    return "<no failure report>";
}

TEST_F(CommandFailureReasons, FailuresOfBadValuesAndMissingThingsNameWhatWasWrong)
{
    // The search for a reason is case-sensitive, so the lower-case nosuch in this path cannot
    // stand in for the set name NoSuch that the export row expects.
    const std::string set = temp.File("nosuch.animset");
    const std::string actor = temp.File("unsaved.movara");
    struct Row
    {
        std::string line;
        const char* reason;  // a part of the line before the failure report
        bool withActor;
    };
    // The reason is the option or name at fault. 1e308 is finite as a double but beyond the range
    // of a float, so it has to be refused like inf.
    const Row rows[] = {
        {"key -time nan", "-time", true},
        {"key -time inf", "-time", true},
        {"key -time 1e308 -value 1e308", "-time", true},
        {"key -removeIndex", "-keyIndex", true},
        {"key -removeIndex -curveIndex 0 -keyIndex 7", "7", true},
        {"anim -remove -group \"Default\" -name \"nosuch\"", "nosuch", true},
        {"select -type \"anim\" -names \"\"", "-names", true},
        {"select -type \"animgroup\" -names \"\"", "-names", true},
        {"map -set -phoneme \"ZZZ\" -track \"A\" -value 0.5", "ZZZ", true},
        {"map -set -phoneme \"AA\" -track \"A\" -value nan", "-value", true},
        {"map -remove -phoneme \"ZZZ\"", "ZZZ", true},
        {"map -remove -track \"nosuch\"", "nosuch", true},
        {"animset -export \"NoSuch\" -to \"" + set + "\"", "NoSuch", true},
        {"animset -unmount \"NotMounted\"", "NotMounted", true},
        {"saveactor -file \"" + actor + "\"", "no actor is open", false},
        {"saveactor -publish \"" + actor + "\"", "no actor is open", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.line);
        if (row.withActor)
        {
            ASSERT_NO_FATAL_FAILURE(MakeActor());
            // With a group and an animation selected, a key row fails over its own bad value and
            // not over a missing selection.
            ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
            ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
        }
        else
            ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
        // Accepts any kind of failure, as bad arguments may be reported under "Invalid Arguments:"
        // instead, which LineBeforeFailure also recognises.
        EXPECT_NE(Run(row.line), MvCommandResult::Success);
        const std::string reason = LineBeforeFailure(view.messages);
        // This phrase marks the engine's fallback line, which must not pass as a reason even if it
        // happens to contain the expected text.
        EXPECT_EQ(reason.find("without saying why"), std::string::npos) << reason;
        EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    }
}

}  // namespace
}  // namespace MvTesting
