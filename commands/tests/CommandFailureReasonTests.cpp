// Every command that fails says why in the line before "Command Failed".

#include "CommandsTesting.h"

#include <set>

namespace MvTesting {
namespace {

class CommandFailureReasons : public CommandsFixture
{
};

TEST_F(CommandFailureReasons, EveryRegisteredCommandFailingWithoutArgumentsSaysWhy)
{
    // These end the program, take its memory or hold every later command
    // in a batch when they succeed.
    const std::set<std::string> skipped{"exit", "quit", "eatmem", "batch"};
    std::vector<std::string> names;
    for (uint32_t i = 0; i < MvVM::GetNumCommands(); ++i)
        names.push_back(MvVM::GetCommandEntry(i).name.GetData());
    ASSERT_GT(names.size(), 50u);
    for (bool withActor : {false, true})
    {
        std::vector<std::string> silent;
        int failures = 0;
        for (const std::string& name : names)
        {
            if (skipped.count(name))
                continue;
            if (withActor)
                ASSERT_NO_FATAL_FAILURE(MakeActor()) << "after " << name;
            else
                ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
            if (Run(name + ";") != MvCommandResult::Failure)
                continue;
            ++failures;
            const auto& lines = view.messages;
            size_t at = 0;
            while (at < lines.size() && lines[at].text.rfind("Command Failed:", 0) != 0)
                ++at;
            if (at == lines.size() || at == 0 || lines[at - 1].level < MvConsoleLevel::Warning ||
                lines[at - 1].text.empty())
                silent.push_back(name);
        }
        EXPECT_GT(failures, 0);
        std::string list;
        for (const std::string& name : silent)
            list += " " + name;
        EXPECT_TRUE(silent.empty()) << (withActor ? "with" : "without") << " an actor, " << silent.size()
                                    << " failures give no reason:" << list;
    }
}

}  // namespace
}  // namespace MvTesting
