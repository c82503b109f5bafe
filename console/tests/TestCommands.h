#pragma once
// Small commands for driving the engine in tests: each records what it was
// given, and its flags and result are set per test.

#include <string>
#include <utility>
#include <vector>

#include "console/MvCommand.h"
#include "console/MvVM.h"

namespace MvTesting {

namespace Mien = KelbruEnt::Mien;

// What the commands saw and did, reset by Register().
struct TestCommandLog
{
    // One entry per Execute: the command text and the (long name, value) of
    // every given argument.
    struct Run
    {
        std::string text;
        std::vector<std::pair<std::string, std::string>> args;
    };
    std::vector<Run> runs;
    std::vector<std::string> undone;
    int destroyed = 0;
    Mien::MvCommandArgList lastArgs;
};

TestCommandLog& Log();

// The flags and result every TestCommand takes when it is made.
struct TestCommandBehaviour
{
    bool undoable = false;
    bool flushesUndo = false;
    bool echoes = true;
    bool modifiesState = true;
    Mien::MvCommandResult result = Mien::MvCommandResult::Success;
    // Printed through MvVM::PrintWarning (with the status line) before the
    // command returns.
    std::string warning;
};

TestCommandBehaviour& Behaviour();

class TestCommand : public Mien::MvCommand
{
    MV_DECLARE_CLASS(TestCommand)

public:
    TestCommand();
    ~TestCommand() override;
    Mien::MvCommandResult Execute(const Mien::MvCommandArgList& args) override;
    Mien::MvCommandResult Undo() override;
};

// Registers "get" (-n/-name string), "set" (-n/-name, -v/-value string),
// "print" (-m/-message string), "exec" (-f/-file string), "flags" (-a/-alpha
// and -b/-beta flags, hidden -h/-hidden flag), "typed" (one argument of
// every type: -f float, -d double, -s size, -i int32, -t string, -ta
// string-array, -sa size-array, -ia int32-array, -fa float-array, -b
// boolean, -u unicode), "badfactory" (a null factory result) and
// "notcommand" (a factory that makes an object that is no command). Resets
// the log and the behaviour.
void RegisterTestCommands();

}  // namespace MvTesting
