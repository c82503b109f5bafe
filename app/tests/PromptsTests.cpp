// The studio's boxes and prompts over a scripted toolkit: which boxes are
// shown and which are logged, the answers, the stay-on-top suspension and
// the audio picker's filter.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/MvMessageBox.h"
#include "app/MvPrompts.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;

namespace {

class CountingSuspension : public MvStayOnTopSuspension
{
public:
    void Suspend() override
    {
        ++suspended;
        EXPECT_FALSE(open) << "suspended twice";
        open = true;
    }
    void Restore() override
    {
        ++restored;
        EXPECT_TRUE(open) << "restored without a suspend";
        open = false;
    }
    int suspended = 0;
    int restored = 0;
    // True between a Suspend and its Restore. Both methods test it before they change it, which is
    // how nesting is caught.
    bool open = false;
};

// Shared setup: a console engine that captures messages, a toolkit that answers from a script and
// records its calls, and the counting suspension. Tests build their own MvPrompts, since some pass
// a null toolkit.
class PromptsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvVM::Startup();
        // The command line state is reached by reference and outlives a test, so it is reset here
        // and again in TearDown; otherwise a mode set by one test would change which boxes the
        // next one shows.
        Mode() = MvCommandLineState();
        // Drops whatever was logged up to here, so that the message counts in the tests cover the
        // prompts alone.
        engine.view.messages.clear();
    }
    void TearDown() override { Mode() = MvCommandLineState(); }

    static MvCommandLineState& Mode() { return MvStudioApp::GetCommandLineState(); }
    void SetUnattended(bool on)
    {
        MvConsoleVariable* unattended = MvVM::FindConsoleVariable(MvString("g_unattended"));
        // A fatal assertion leaves this helper, so a missing variable fails the test instead of
        // being dereferenced in the next line.
        ASSERT_NE(unattended, nullptr);
        unattended->SetString(MvString(on ? "1" : "0"));
    }

    MvTesting::MvScopedConsoleEngine engine;
    MvTesting::MvScriptedPromptToolkit toolkit;
    CountingSuspension suspension;
};

// Who is there to answer. The test turns the chosen value into one switch set and the other two
// cleared, so a row exercises a single reason for not showing a box.
enum class Nobody
{
    Answers,       // interactive
    CommandLine,
    Batch,
    Unattended
};

struct BoxCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    Nobody nobody;
    int32_t style;
    bool shown;
    int32_t result;            // with the toolkit answering MBR_Yes
    int level;                 // the logged level, -1: nothing logged
    // Whether the text also reaches the status line. It is compared only for rows that log
    // something; the table expects it for warnings and errors but not for info.
    bool statusLine;
};

class MessageBoxModes : public PromptsTest, public ::testing::WithParamInterface<BoxCase>
{
};

TEST_P(MessageBoxModes, ShowsOrLogsAndAnswers)
{
    const BoxCase& c = GetParam();
    Mode().commandLineMode = c.nobody == Nobody::CommandLine;
    Mode().batchMode = c.nobody == Nobody::Batch;
    SetUnattended(c.nobody == Nobody::Unattended);
    // Emptied first so that a match further down can only come from this box.
    engine.status.value.clear();

    MvPrompts prompts(&toolkit, suspension);
    EXPECT_EQ(prompts.MessageBox("the text", "the caption", c.style), c.result);

    // A shown box must reach the toolkit exactly once, with the style in decimal and -1,-1 as the
    // position when the caller gives none. A logged box must not reach it at all.
    if (c.shown)
        EXPECT_EQ(toolkit.calls,
                  std::vector<std::string>{"box the caption|the text|" + std::to_string(c.style) + "|-1,-1"});
    else
        EXPECT_TRUE(toolkit.calls.empty());
    if (c.level < 0)
    {
        EXPECT_TRUE(engine.view.messages.empty());
    }
    else
    {
        // The message text alone, once; the caption is lost.
        ASSERT_EQ(engine.view.messages.size(), 1u);
        EXPECT_EQ(engine.view.messages[0].level, c.level);
        EXPECT_EQ(engine.view.messages[0].text, "the text");
        EXPECT_EQ(engine.status.value == "the text", c.statusLine);
    }
    // Holds for logged boxes too: the suspension wraps the call whether or not a window opens.
    EXPECT_EQ(suspension.suspended, 1);
    EXPECT_EQ(suspension.restored, 1);
}

// A style counts as a question when it has both 0x2 and 0x8: 0xA and 0x40A do, 0x402 has just 0x2
// and is logged. For logged boxes 0x100 gives a warning and 0x200 an error; 0x305 has both and
// comes out as a warning.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxModes,
    ::testing::Values(
        BoxCase{"InfoShown", Nobody::Answers, 0x805, true, MBR_Yes, -1, false},
        BoxCase{"ErrorShown", Nobody::Answers, 0x205, true, MBR_Yes, -1, false},
        BoxCase{"UnattendedWarning", Nobody::Unattended, 0x105, false, MBR_NotShown, MvConsoleLevel::Warning, true},
        BoxCase{"CommandLineError", Nobody::CommandLine, 0x205, false, MBR_NotShown, MvConsoleLevel::Error, true},
        BoxCase{"BatchInfo", Nobody::Batch, 0x805, false, MBR_NotShown, MvConsoleLevel::Info, false},
        BoxCase{"PlainOk", Nobody::Batch, 0x4, false, MBR_NotShown, MvConsoleLevel::Info, false},
        // The exclamation test comes first.
        BoxCase{"BothIcons", Nobody::Unattended, 0x305, false, MBR_NotShown, MvConsoleLevel::Warning, true},
        // Yes alone or No alone is no question.
        BoxCase{"YesOnly", Nobody::CommandLine, 0x402, false, MBR_NotShown, MvConsoleLevel::Info, false},
        // Questions are always shown.
        BoxCase{"QuestionCommandLine", Nobody::CommandLine, 0x40A, true, MBR_Yes, -1, false},
        BoxCase{"QuestionUnattended", Nobody::Unattended, 0x41A, true, MBR_Yes, -1, false},
        BoxCase{"QuestionBatch", Nobody::Batch, 0xA, true, MBR_Yes, -1, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(PromptsTest, TheToolkitsAnswerIsPassedOnAsItCame)
{
    MvPrompts prompts(&toolkit, suspension);
    // MBR_OK is included although the style is a question: the answer is not checked against the
    // buttons asked for.
    for (int32_t answer : {MBR_Yes, MBR_OK, MBR_No, MBR_Cancel})
    {
        toolkit.answer = answer;
        EXPECT_EQ(prompts.MessageBox("m", "c", 0x41A, 10, 20), answer);
    }
    // 1050 is 0x41A in decimal, and the position given by the caller arrives unchanged.
    EXPECT_EQ(toolkit.calls.back(), "box c|m|1050|10,20");
}

// Without a window system nothing is shown: boxes are logged, questions
// answered with what changes nothing, prompts cancelled.
TEST_F(PromptsTest, WithoutAToolkitNothingIsShown)
{
    MvPrompts prompts(nullptr, suspension);
    EXPECT_EQ(prompts.MessageBox("info", "c", 0x805), MBR_NotShown);
    EXPECT_EQ(prompts.MessageBox("yes or no", "c", 0x40A), MBR_No);
    // 0x41A is 0x40A plus 0x10, and that extra bit turns the fallback answer from No into Cancel.
    EXPECT_EQ(prompts.MessageBox("yes, no or cancel", "c", 0x41A), MBR_Cancel);
    // Here the questions are logged as well, unlike the modes above, where a toolkit exists and
    // shows them.
    EXPECT_EQ(engine.view.Texts(), (std::vector<std::string>{"info", "yes or no", "yes, no or cancel"}));
    EXPECT_EQ(prompts.GetTextFromUser("m", "c", "d"), "");
    EXPECT_EQ(prompts.GetPasswordFromUser("m", "c", "d"), "");
    EXPECT_EQ(prompts.DirSelector("m", "/tmp"), "");
    EXPECT_EQ(prompts.FileSelector("m", "", "", "", "*.*", 0x11), "");
    EXPECT_EQ(prompts.GetSingleChoice("m", "c", {"a"}), "");
    EXPECT_TRUE(prompts.GetMultipleChoices("m", "c", {"a"}).empty());
    EXPECT_EQ(prompts.SelectAudioFile(), "");
    EXPECT_EQ(prompts.SelectAudioFolder(), "");
    prompts.Bell();
    // Three boxes and eight prompts make eleven; Bell suspends nothing.
    EXPECT_EQ(suspension.suspended, 11);
    EXPECT_EQ(suspension.restored, 11);
}

// Prompts have no unattended road: they open in every mode.
TEST_F(PromptsTest, PromptsOpenEvenWhenNobodyAnswersBoxes)
{
    Mode().commandLineMode = true;
    SetUnattended(true);
    MvPrompts prompts(&toolkit, suspension);
    EXPECT_EQ(prompts.GetTextFromUser("name?", "c", "d"), "typed");
    EXPECT_EQ(prompts.GetPasswordFromUser("secret?", "c", ""), "typed");
    EXPECT_EQ(prompts.DirSelector("folder?", "/tmp"), "typed");
    EXPECT_EQ(prompts.FileSelector("file?", "", "", "", "*.*", 0x6), "typed");
    EXPECT_EQ(prompts.GetSingleChoice("one?", "c", {"a", "b"}), "typed");
    MvStudioOptions::SetAudioDirectory("/audio/");
    EXPECT_EQ(prompts.SelectAudioFolder(), "typed");
    EXPECT_EQ(toolkit.calls, (std::vector<std::string>{"text name?", "password secret?", "dir folder?", "file file?|6",
                                                        "single one?",
                                                        "dirdialog Choose a folder|/audio/|536877632"}));
    EXPECT_TRUE(engine.view.messages.empty());
    EXPECT_EQ(suspension.suspended, 6);
    EXPECT_EQ(suspension.restored, 6);
    // The audio directory is static and TearDown does not touch it, so the test puts it back to
    // empty itself.
    MvStudioOptions::SetAudioDirectory("");
}

TEST_F(PromptsTest, MultipleChoicesInTheDialogsOrderAndNothingWhenCancelled)
{
    MvPrompts prompts(&toolkit, suspension);
    // The ticks are indices into the list, and their order is kept: 2 then 0 gives "c" then "a".
    toolkit.ticked = {2, 0};
    toolkit.multipleResult = 2;
    EXPECT_EQ(prompts.GetMultipleChoices("m", "c", {"a", "b", "c"}), (std::vector<std::string>{"c", "a"}));
    // A cancelled dialog that still reports its earlier ticks gives none.
    toolkit.multipleResult = -1;
    EXPECT_TRUE(prompts.GetMultipleChoices("m", "c", {"a", "b", "c"}).empty());
    // An index the list does not have is dropped, not read.
    toolkit.ticked = {1, 7, -3};
    // Of the ticks 1, 7 and -3, only 1 lies within the two entries, so "b" alone comes back
    // although the dialog reports three.
    toolkit.multipleResult = 3;
    EXPECT_EQ(prompts.GetMultipleChoices("m", "c", {"a", "b"}), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(toolkit.preselected.empty());
    // The ticks the dialog opens with reach the toolkit.
    EXPECT_EQ(prompts.GetMultipleChoices("m", "c", {"a", "b", "c"}, {0, 2}), (std::vector<std::string>{"b"}));
    // Preselection affects the opening state alone: the result above is still "b", from the
    // scripted tick 1, not from 0 and 2.
    EXPECT_EQ(toolkit.preselected, (std::vector<int>{0, 2}));
    // Four calls, the cancelled one included, so cancelling also restores.
    EXPECT_EQ(suspension.suspended, 4);
    EXPECT_EQ(suspension.restored, 4);
}

TEST_F(PromptsTest, TheAudioFilePickerStartsInTheAudioFolderWithEveryFormat)
{
    MvStudioOptions::SetAudioDirectory("/audio/");
    MvPrompts prompts(&toolkit, suspension);
    EXPECT_EQ(prompts.SelectAudioFile(), "typed");
    ASSERT_EQ(toolkit.calls.size(), 1u);
    // rfind with position 0 is a starts-with test. The format entries that follow are left open,
    // and the next check asks just for the catch-all entry.
    EXPECT_EQ(toolkit.calls[0].rfind("filedialog Select an audio file|/audio/|", 0), 0u) << toolkit.calls[0];
    EXPECT_NE(toolkit.calls[0].find("|All Files (*.*)|*"), std::string::npos) << toolkit.calls[0];
    MvStudioOptions::SetAudioDirectory("");
}

TEST(AudioFileFilter, ListsTheTypesTogetherOnlyWhenThereAreSeveral)
{
    struct Case
    {
        // Runs parallel to names: entry i of both makes one filter line, such as "wav" and "Wave"
        // giving "Wave (*.wav)|*.wav".
        std::vector<std::string> extensions;
        std::vector<std::string> names;
        std::string filter;
    };
    // No types leave the catch-all alone, one type adds its own line, and three also get a
    // combined line in front, its patterns joined by semicolons.
    const Case cases[] = {
        {{}, {}, "All Files (*.*)|*"},
        {{"wav"}, {"Wave"}, "Wave (*.wav)|*.wav|All Files (*.*)|*"},
        {{"wav", "aiff", "flac"},
         {"Wave", "AIFF", "FLAC"},
         "All Supported Audio Files (*.wav;*.aiff;*.flac)|*.wav;*.aiff;*.flac|Wave (*.wav)|*.wav|AIFF (*.aiff)|*.aiff|"
         "FLAC (*.flac)|*.flac|All Files (*.*)|*"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvAudioFileFilter(c.extensions, c.names), c.filter);
}

}  // namespace

namespace {

// Views' tests hand the studio's boxes a scripted toolkit: the box is
// answered from the script, never shown, and the previous toolkit comes back.
TEST_F(PromptsTest, AScopedToolkitAnswersTheStudiosBoxes)
{
    toolkit.answer = MBR_No;
    {
        // The inner block sets the lifetime: the free functions use the scripted toolkit until its
        // closing brace.
        MvScopedPromptToolkit scoped(&toolkit);
        EXPECT_EQ(MvMessageBox("Replace the actor?", "Question", MBS_YesNo), MBR_No);
        EXPECT_EQ(MvGetTextFromUser("Name", "Rename", "old"), "typed");
    }
    ASSERT_EQ(toolkit.calls.size(), 2u);
    EXPECT_EQ(toolkit.calls[0].rfind("box Question|Replace the actor?", 0), 0u);
    // Without a display and with the scope gone, a box is logged again.
    EXPECT_EQ(MvMessageBox("Done.", "Note", MBS_OK), MBR_NotShown);
    // Still two calls, so the last box did not reach the script.
    EXPECT_EQ(toolkit.calls.size(), 2u);
}

}  // namespace
