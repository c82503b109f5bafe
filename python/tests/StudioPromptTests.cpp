// Messages, boxes and prompts for scripts: what command-line mode refuses,
// how the answers come back, and the argument checks that come first.

#include "StudioTesting.h"

using namespace KelbruEnt::Mien;
using MvTesting::StudioPythonTest;

namespace {

// Runs the box, question, dialog and progress functions of MvStudio through Python expressions,
// then compares the returned text with what the host object recorded. The fixture begins in
// command-line mode, so a test that needs a user's answer clears host.commandLineMode first.
// Answers go in beforehand through host.answers and host.picks; host.boxes, host.files and
// host.progress then hold what was asked for, in call order.
class StudioPrompts : public StudioPythonTest
{
};

TEST_F(StudioPrompts, CommandLineModeRefusesTheWindowedMethodsBeforeTheirArguments)
{
    // Seven integers do not match calls such as getTextFromUser('name?'), yet NotImplementedError
    // is expected and not TypeError, so the mode check has to run before the arguments are parsed.
    const char* const methods[] = {"displayYesNoBox", "displayYesNoCancelBox", "getTextFromUser",
                                   "getPasswordFromUser", "getSingleChoiceFromUser", "getMultipleChoicesFromUser",
                                   "displayDirectorySelectionDialog", "displayFileOpenDialog", "displayFileSaveDialog",
                                   "displayAnimationSelectionDialog", "displayNodeSelectionDialog"};
    for (const char* method : methods)
        EXPECT_EQ(Eval(std::string("attempt(lambda: MvStudio.") + method + "(1, 2, 3, 4, 5, 6, 7))"),
                  std::string("'NotImplementedError: ") + method + " is not implemented in command line mode!'")
            << method;
    EXPECT_TRUE(host.boxes.empty());
    ExpectRows({
        {"(MvStudio.isCommandLineMode(), MvStudio.isUnattended(), MvStudio.isRunningInRemoteDesktop())",
         "(True, True, False)"},
    });
}

TEST_F(StudioPrompts, MessageBoxesReachTheConsoleOnce)
{
    // The %s has to come out unchanged, which fails if the message is ever used as a format
    // string.
    Exec("MvStudio.displayMessageBox('careful 100%s', 'warning')");
    EXPECT_EQ(CountPrinted("careful 100%s"), 1);
    // Even in command-line mode the box reaches the host, recorded as title, message and style
    // number joined by bars.
    EXPECT_EQ(host.boxes, std::vector<std::string>{"Warning|careful 100%s|261"});
    // Type names are case-sensitive: 'Info' is unknown while 'info' is accepted further down. An
    // unknown type prints an error and adds no box, so the count stays at 1.
    Exec("MvStudio.displayMessageBox('hello', 'Info')");
    EXPECT_TRUE(Printed("Unknown message type [Info] in displayMessageBox(\"hello\", \"Info\")!"));
    EXPECT_EQ(host.boxes.size(), 1u);
    host.commandLineMode = false;
    // CountPrinted looks at the collected messages, so they are emptied to count only what the
    // next box prints.
    view.messages.clear();
    Exec("MvStudio.displayMessageBox('shown', 'error')");
    EXPECT_EQ(CountPrinted("shown"), 1);
    EXPECT_EQ(host.boxes.back(), "Error|shown|517");
    // With g_unattended on nothing is shown and the message is printed once.
    Commands({"set -name g_unattended -value 1"});
    view.messages.clear();
    Exec("MvStudio.displayMessageBox('quiet', 'info')");
    EXPECT_EQ(CountPrinted("quiet"), 1);
    EXPECT_EQ(Eval("MvStudio.isUnattended()"), "True");
    Exec("MvStudio.msgW('50%s done')\nMvStudio.warnW('w')\nMvStudio.errorW('e')\nMvStudio.devW('d')");
    EXPECT_TRUE(Printed("50%s done"));
    EXPECT_EQ(Eval("attempt(lambda: MvStudio.msgW(b'x'))"), "'TypeError: argument 1 must be str, not bytes'");
}

TEST_F(StudioPrompts, QuestionsAndPromptsReturnWhatTheUserAnswered)
{
    host.commandLineMode = false;
    // One answer is used up per question, so the order must match the first five rows. Cancel is
    // valid for the yes/no/cancel box but not for the yes/no box, where it raises the same error
    // as a box that was not shown.
    host.answers = {MBR_Yes, MBR_No, MBR_Cancel, MBR_Cancel, MBR_NotShown};
    ExpectRows({
        {"MvStudio.displayYesNoBox('sure?')", "'yes'"},
        {"MvStudio.displayYesNoCancelBox('sure?')", "'no'"},
        {"MvStudio.displayYesNoCancelBox('sure?')", "'cancel'"},
        {"attempt(lambda: MvStudio.displayYesNoBox('sure?'))",
         "'RuntimeError: Unknown response from MvMessageBox()!'"},
        {"attempt(lambda: MvStudio.displayYesNoBox('sure?'))",
         "'RuntimeError: Unknown response from MvMessageBox()!'"},
        {"MvStudio.getTextFromUser('name?')", "''"},
        {"MvStudio.getPasswordFromUser(msg='pw?', caption='c')", "''"},
        {"MvStudio.getSingleChoiceFromUser('pick', 'c', ['a', 'b'])", "None"},
        {"MvStudio.getMultipleChoicesFromUser('pick', 'c', ['a', 'b'])", "None"},
        {"MvStudio.displayDirectorySelectionDialog('where?')", "None"},
        {"MvStudio.displayFileOpenDialog('file?')", "None"},
        {"MvStudio.displayFileSaveDialog('file?', confirm_overwrite=False)", "None"},
        {"attempt(MvStudio.displayAnimationSelectionDialog)",
         "'RuntimeError: displayAnimationSelectionDialog: no actor loaded!'"},
        {"attempt(MvStudio.displayNodeSelectionDialog)", "'RuntimeError: displayNodeSelectionDialog: no actor loaded!'"},
    });
    EXPECT_EQ(host.boxes.front(), "Response Required|sure?|1034");
    EXPECT_EQ(host.boxes[1], "Response Required|sure?|1050");
    // Neither call passes a filter, so both get the default one. The directory dialog leaves no
    // entry here.
    EXPECT_EQ(host.files, (std::vector<std::string>{"All Files (*.*)|*.*|17", "All Files (*.*)|*.*|2"}));
    // Picks are indices and their order is kept: 1 then 0 gives 'b' before 'a', not the order of
    // the list.
    host.picks = {1, 0};
    EXPECT_EQ(Eval("MvStudio.getMultipleChoicesFromUser('pick', 'c', ['a', 'b'])"), "['b', 'a']");
}

TEST_F(StudioPrompts, BadArgumentsAreRefusedInTheirOrder)
{
    // In command-line mode these calls would stop at NotImplementedError and never reach the
    // argument checks.
    host.commandLineMode = false;
    // The checks are strict about type: a tuple is no list, bytes are no string, and 1 or 0 is no
    // bool. An empty list has the right type, so it raises RuntimeError instead.
    ExpectRows({
        {"attempt(lambda: MvStudio.getSingleChoiceFromUser('m', 'c', ('a', 'b')))",
         "'TypeError: getSingleChoiceFromUser: choices must be of type list!'"},
        {"attempt(lambda: MvStudio.getSingleChoiceFromUser('m', 'c', []))",
         "'RuntimeError: getSingleChoiceFromUser: choices list must not be empty!'"},
        {"attempt(lambda: MvStudio.getSingleChoiceFromUser('m', 'c', ['a', b'b']))",
         "'TypeError: getSingleChoiceFromUser: choice list items must be of type string!'"},
        {"attempt(lambda: MvStudio.getMultipleChoicesFromUser('m', 'c', [1]))",
         "'TypeError: getMultipleChoicesFromUser: choice list items must be of type string!'"},
        {"attempt(lambda: MvStudio.displayFileOpenDialog('m', file_must_exist=1))",
         "'TypeError: displayFileOpenDialog: file_must_exist must be of type bool!'"},
        {"attempt(lambda: MvStudio.displayFileSaveDialog('m', '', '', '', '*.x', 0))",
         "'TypeError: displayFileSaveDialog: confirm_overwrite must be of type bool!'"},
    });
    EXPECT_TRUE(host.files.empty());
}

TEST_F(StudioPrompts, ProgressDisplayPicksItsBarsAndTheRemoteSessionComesFromTheHost)
{
    host.remote = true;
    Exec("MvStudio.beginProgressDisplay('one')\nMvStudio.beginProgressDisplay('two', 2)\n"
         "MvStudio.beginProgressDisplay('three', 3)\nMvStudio.beginProgressDisplay('five', 5)\n"
         "MvStudio.endProgressDisplay()\nMvStudio.dingBell()");
    // The number is the host's bar choice: 2 gives 1 and 3 gives 2, while 5 falls back to 0, the
    // same as giving no count.
    EXPECT_EQ(host.progress, (std::vector<std::string>{"one|0", "two|1", "three|2", "five|0"}));
    EXPECT_EQ(Eval("MvStudio.isRunningInRemoteDesktop()"), "True");
}

}  // namespace
