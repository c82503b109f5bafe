/*
 * Runs typed and scripted lines of the anim command through the fixture and checks the result
 * code, the printed message, the animations themselves and the undo history. Tests start from
 * MakeActor, which supplies a group Default holding the animations talk and blink. Run carries out
 * one line, Printed looks for text in its output, and Anim looks an animation up by group and name
 * to show what the line, an undo or a redo has left. AnimAudioRepair adds a pair of directories,
 * old/ and new/, to try the repair of audio paths, once with a host that answers Yes and otherwise
 * with the fixture's own session.
 */
#include <filesystem>
#include <fstream>

#include "analysis/audio/MvAudioFile.h"
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyKeySelection.h"

namespace MvTesting {
namespace {

using AnimCommand = CommandsFixture;

// Gives null when the lookup fails, so a test can check for absence as easily as for presence. The
// lookup is made afresh on each call, which matters after a remove, undo or redo, when an earlier
// pointer may no longer be the one in the group.
MvAnim* Anim(const char* group, const char* name)
{
    MvAnim* anim = nullptr;
    return MvSessionProxy::GetAnim(MvName(group), MvName(name), anim) ? anim : nullptr;
}

// A short mono 16-bit WAV of silence.
void WriteRecording(const std::string& path)
{
    // 1600 frames at 16000 Hz are a tenth of a second. One channel of 16 bits takes two bytes a
    // frame, so the buffer below holds 3200 bytes.
    constexpr int kFrames = 1600;
    MvAudioFile file;
    file.SetBitsPerSample(16);
    file.SetSampleRate(16000);
    file.SetNumChannels(1);
    file.SetNumFrames(kFrames);
    // The empty parentheses zero the buffer. Without them the samples would be indeterminate
    // rather than silence.
    file.SetData(new uint8_t[kFrames * 2]());
    // ASSERT_TRUE needs a function returning void and ends this helper alone, so a caller goes on
    // to its next line even when the save has failed.
    ASSERT_TRUE(file.Save(MvString(path.c_str())));
}

TEST_F(AnimCommand, RefusesBadModeAndArgumentCombinations)
{
    MakeActor();
    struct Case
    {
        const char* line;
        const char* error;
    };
    // The rows cover two modes at once, no mode, a missing argument for several modes, and
    // -changeaudio with neither and then with both of its choices. The last row is well formed and
    // fails because Default already holds talk.
    const Case cases[] = {
        {"anim -add -remove -group \"Default\" -name \"x\"", "multiple operations were specified!"},
        {"anim -group \"Default\" -name \"x\"", "no operations were specified!"},
        {"anim -move -name \"talk\" -group \"Default\"", "-from was not specified!"},
        {"anim -copy -from \"Default\" -name \"talk\"", "-to was not specified!"},
        {"anim -add -name \"x\"", "-group was not specified!"},
        {"anim -add -group \"Default\"", "-name was not specified!"},
        {"anim -rename -group \"Default\" -name \"talk\"", "-newname was not specified"},
        {"anim -changeaudio -group \"Default\" -name \"talk\"",
         "Must specify either -newaudio or -removeaudio when using -changeaudio."},
        {"anim -changeaudio -group \"Default\" -name \"talk\" -newaudio \"/a.wav\" -removeaudio",
         "Must specify either -newaudio or -removeaudio when using -changeaudio."},
        {"anim -add -group \"Default\" -name \"talk\"", "could not add animation!"},
    };
    for (const Case& c : cases)
    {
        // The rows share one set of expectations, so the trace is what tells which command line a
        // failure belongs to.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed(c.error));
    }
    // Checked once after the ten failures: talk has survived the lines that named it, x was not
    // created by the lines that asked for it, and no refused line left an undo entry.
    EXPECT_NE(Anim("Default", "talk"), nullptr);
    EXPECT_EQ(Anim("Default", "x"), nullptr);
    EXPECT_FALSE(MvVM::CanUndo());
}

// A command line cannot carry a double quote in a value: a backslash does
// not escape one, and a quote left open would take the line's end, the
// script's ';' with it, into the value. Such lines are refused, in a
// script and typed, and add nothing.
TEST_F(AnimCommand, LinesWithEscapedOrOpenQuotesAreRefusedAndAddNothing)
{
    MakeActor();
    struct Case
    {
        const char* line;
        const char* reason;
        bool typedToo;  // refused typed as well as in a script
    };
    // Without the C++ escapes, the first row's name is written "a\"b" on the command line: the
    // quote after the backslash has more text behind it.
    const Case cases[] = {
        {"anim -add -group \"Default\" -name \"a\\\"b\";", "backslash", true},
        {"anim -add -group \"Default\" -name \"a\\\"b\\\"\";", "backslash", true},
        {"anim -add -group \"Default\" -name \"x \\\"y\\\" z\";", "backslash", true},
        // A script's line ends at every ';', quoted or not.
        {"anim -add -group \"Default\" -name \"a;b\";", "left open", false},
        {"anim -add -group \"Default\" -name \"ab;", "left open", true},
        {"anim -add -group \"Default\" -name \"ab", "left open", true},
    };
    MvAnimGroup* group = nullptr;
    ASSERT_TRUE(MvSessionProxy::GetAnimGroup(MvName("Default"), group));
    // The count is a baseline rather than a fixed number, so the test does not depend on how many
    // animations MakeActor puts into the group.
    const uint32_t before = group->GetNumAnims();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(RunScript({c.line}));
        // Both messages are looked for before the typed run below can print anything of its own.
        EXPECT_TRUE(Printed(c.reason));
        EXPECT_TRUE(Printed("Invalid Arguments: "));
        EXPECT_EQ(group->GetNumAnims(), before);
        // The one row left out is the name with a ';' between its quotes. Typed, such a value is
        // accepted, as "c;d" shows further down.
        if (c.typedToo)
        {
            // A typed line with a bad quote gives ArgumentFailure, unlike the wrong mode
            // combinations in the test above, which give Failure.
            EXPECT_EQ(Run(c.line), MvCommandResult::ArgumentFailure);
        }
        EXPECT_EQ(group->GetNumAnims(), before);
    }
    // A quoted ';', a backslash inside a value and one that ends it (as the
    // SAMPA symbol R\ does) are values as before.
    for (const char* line : {"anim -add -group \"Default\" -name \"a\\b\"", "anim -add -group \"Default\" -name \"c;d\"",
                             "anim -add -group \"Default\" -name \"R\\\""})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Success);
    }
    EXPECT_NE(Anim("Default", "a\\b"), nullptr);
    EXPECT_NE(Anim("Default", "c;d"), nullptr);
    EXPECT_NE(Anim("Default", "R\\"), nullptr);
}

TEST_F(AnimCommand, AddRemoveRenameUndoAndRedo)
{
    MakeActor();
    ASSERT_EQ(Run("anim -add -group \"Default\" -name \"fresh\""), MvCommandResult::Success);
    // The pointer is used until the undo below takes the animation out of the group. From then on
    // the checks go by name.
    MvAnim* fresh = Anim("Default", "fresh");
    ASSERT_NE(fresh, nullptr);
    // A new animation is not bare: it comes with editor-only data and a word list of one phoneme,
    // and it becomes the session's selected animation.
    EXPECT_NE(fresh->GetEditorOnlyData(), nullptr);
    EXPECT_EQ(fresh->GetPhonWordList().GetNumPhonemes(), 1u);
    EXPECT_EQ(session->GetSelectedAnim(), fresh);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Anim("Default", "fresh"), nullptr);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_NE(Anim("Default", "fresh"), nullptr);

    // Works on the animation that redo brought back, so redo has to leave one that later commands
    // can use.
    ASSERT_EQ(Run("anim -rename -group \"Default\" -name \"fresh\" -newname \"renamed\""), MvCommandResult::Success);
    EXPECT_EQ(Anim("Default", "fresh"), nullptr);
    EXPECT_NE(Anim("Default", "renamed"), nullptr);
    // Takes back the rename alone. The add before it is a separate entry, so fresh exists again
    // under its old name.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_NE(Anim("Default", "fresh"), nullptr);
    EXPECT_EQ(Anim("Default", "renamed"), nullptr);
}

TEST_F(AnimCommand, RemovingTheSelectedAnimationAndUndoBringsItAndTheSelectionBack)
{
    MakeActor();
    // The group is selected first because SetSelectedAnim takes a bare animation name and has no
    // group argument.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
    MvArray<MvName> curves;
    curves.PushBack(MvName("A"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(curves));
    // The two arrays run in parallel: entry i of the first is a curve index and entry i of the
    // second a key on that curve. Here the pair (0, 1) selects the second of the two keys on curve
    // 0.
    MvArray<int32_t> keyCurves;
    MvArray<int32_t> keys;
    keyCurves.PushBack(0);
    keys.PushBack(1);
    ASSERT_TRUE(MvSessionProxy::SetSelectedKeys(keyCurves, keys));
    // Set directly on the data as a marker. If undo made fresh editor-only data instead of
    // restoring the removed data, the name Voice would be missing below.
    Anim("Default", "talk")->GetEditorOnlyData()->SetAnalysisActor("Voice");
    ASSERT_EQ(Run("anim -remove -group \"Default\" -name \"talk\""), MvCommandResult::Success);
    EXPECT_EQ(Anim("Default", "talk"), nullptr);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    // Fetched again after the undo, and the selection is compared with this new pointer further
    // down.
    MvAnim* talk = Anim("Default", "talk");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->GetNumAnimCurves(), 1u);
    EXPECT_EQ(talk->GetAnimCurve(0).GetNumKeys(), 2u);
    ASSERT_NE(talk->GetEditorOnlyData(), nullptr);
    EXPECT_EQ(talk->GetEditorOnlyData()->GetAnalysisActor(), MvString("Voice"));
    EXPECT_EQ(session->GetSelectedAnim(), talk);
    EXPECT_TRUE(MvSessionProxy::IsAnimCurveSelected(MvName("A")));
    MvArray<int32_t> selectedCurves;
    MvArray<int32_t> selectedKeys;
    ASSERT_TRUE(MvSessionProxy::GetSelectedKeys(selectedCurves, selectedKeys));
    // Asserted rather than expected, because the next lines index element 0.
    ASSERT_EQ(selectedKeys.Length(), 1u);
    EXPECT_EQ(selectedCurves[0], 0);
    EXPECT_EQ(selectedKeys[0], 1);
}

TEST_F(AnimCommand, MoveAndCopyBetweenGroupsUndoOnlyTheirOwnChange)
{
    MakeActor();
    ASSERT_EQ(Run("animgroup -create -group \"Other\""), MvCommandResult::Success);
    // With -batched the move must still be one undoable step, which the single undo below shows.
    ASSERT_EQ(Run("anim -move -from \"Default\" -to \"Other\" -name \"talk\" -batched"), MvCommandResult::Success);
    EXPECT_EQ(Anim("Default", "talk"), nullptr);
    EXPECT_NE(Anim("Other", "talk"), nullptr);
    // Reverts the move but not the creation of Other, which is an earlier entry. The copy that
    // follows still needs that group.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_NE(Anim("Default", "talk"), nullptr);
    EXPECT_EQ(Anim("Other", "talk"), nullptr);

    ASSERT_EQ(Run("anim -copy -from \"Default\" -to \"Other\" -name \"blink\""), MvCommandResult::Success);
    EXPECT_NE(Anim("Default", "blink"), nullptr);
    EXPECT_NE(Anim("Other", "blink"), nullptr);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_NE(Anim("Default", "blink"), nullptr);
    EXPECT_EQ(Anim("Other", "blink"), nullptr);

    // The name is absent from the source group. The failure prints the particular reason as well
    // as the general message.
    EXPECT_EQ(Run("anim -move -from \"Default\" -to \"Other\" -name \"nothing\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("either the animation does not exist in the source group or already exists"));
    EXPECT_TRUE(Printed("could not move animation!"));
}

TEST_F(AnimCommand, FrameRateIsAcceptedFrom24To120AndUndone)
{
    MakeActor();
    struct Case
    {
        const char* rate;
        bool accepted;
    };
    // Both limits are accepted, and 23.9 and 120.5 lie just outside them.
    for (const Case& c : {Case{"24", true}, Case{"120", true}, Case{"23.9", false}, Case{"120.5", false}})
    {
        SCOPED_TRACE(c.rate);
        const float before = Anim("Default", "talk")->GetFrameRate();
        const MvCommandResult result =
            Run(std::string("anim -setframerate ") + c.rate + " -group \"Default\" -name \"talk\"");
        EXPECT_EQ(result, c.accepted ? MvCommandResult::Success : MvCommandResult::Failure);
        if (c.accepted)
        {
            // Exact comparison works here, since 24 and 120 have exact float values.
            EXPECT_EQ(Anim("Default", "talk")->GetFrameRate(), std::stof(c.rate));
            // Puts the old rate back, so the next row starts from the same state and the final
            // check holds for accepted and refused rates alike.
            ASSERT_EQ(Run("undo"), MvCommandResult::Success);
        }
        else
            EXPECT_TRUE(Printed("invalid frame rate!"));
        EXPECT_EQ(Anim("Default", "talk")->GetFrameRate(), before);
    }
}

TEST_F(AnimCommand, ChangingTheAnalysisActorEmptiesTakeAndTemplateUntilUndo)
{
    MakeActor();
    // This reference is held across the command and the undo, so the test relies on both changing
    // the same data object in place.
    MvAnimEditorOnlyData& data = *Anim("Default", "talk")->GetEditorOnlyData();
    data.SetAnalysisActor("Old");
    MvEventList take;
    // One event is enough to tell the states apart: the count goes from 1 to 0 with the new actor
    // and back to 1 on undo.
    take.AddEvent(MvEvent());
    data.SetAnalysisEventTake(take);
    ASSERT_EQ(Run("anim -changeanalysisactor -group \"Default\" -name \"talk\" -newanalysisactor \"New\""),
              MvCommandResult::Success);
    EXPECT_EQ(data.GetAnalysisActor(), MvString("New"));
    EXPECT_EQ(data.GetAnalysisEventTake().GetNumEvents(), 0u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(data.GetAnalysisActor(), MvString("Old"));
    EXPECT_EQ(data.GetAnalysisEventTake().GetNumEvents(), 1u);
}

// A file that is there but is no audio the studio reads is refused before
// anything changes: the animation keeps its sound and nothing is undoable.
TEST_F(AnimCommand, ChangingTheAudioToAFileThatIsNoAudioIsRefused)
{
    MakeActor();
    const std::string old = temp.File("old.wav");
    WriteRecording(old);
    // Set through the session proxy and not by a command. The loop below expects an empty undo
    // history, so this setup must not add to it.
    ASSERT_TRUE(MvSessionProxy::SetAnimAudioPath(Anim("Default", "talk"), MvString(old.c_str())));
    // A directory whose name ends in .wav: the path exists, yet there is no file to read.
    std::filesystem::create_directories(temp.File("folder.wav"));
    // Opening the stream and dropping it at once creates a file of zero bytes.
    std::ofstream(temp.File("empty.wav"));
    std::ofstream(temp.File("text.wav")) << "<?xml version=\"1.0\"?>\n<actor name=\"x\"/>\n";
    std::ofstream(temp.File("header.wav")) << "RIFF\x24\x00\x00\x00WAVEjunk";
    for (const char* name : {"folder.wav", "empty.wav", "text.wav", "header.wav"})
    {
        const std::string path = temp.File(name);
        EXPECT_EQ(Run("anim -changeaudio -group \"Default\" -name \"talk\" -newaudio \"" + path + "\" -tryupdateall"),
                  MvCommandResult::Failure)
            << name;
        // The message carries the full path, so one printed for an earlier name cannot satisfy
        // this check.
        EXPECT_TRUE(Printed(path + " is not in the correct format!")) << name;
        EXPECT_EQ(Anim("Default", "talk")->GetEditorOnlyData()->GetAudioPathFull(), MvString(old.c_str())) << name;
        EXPECT_FALSE(MvVM::CanUndo()) << name;
    }
    // A readable recording is taken, and undone.
    const std::string next = temp.File("next.wav");
    WriteRecording(next);
    ASSERT_EQ(Run("anim -changeaudio -group \"Default\" -name \"talk\" -newaudio \"" + next + "\""),
              MvCommandResult::Success);
    EXPECT_EQ(Anim("Default", "talk")->GetEditorOnlyData()->GetAudioPathFull(), MvString(next.c_str()));
    // The path that comes back is the one set up through the proxy, before any command ran.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Anim("Default", "talk")->GetEditorOnlyData()->GetAudioPathFull(), MvString(old.c_str()));
}

// A host with a main window that answers every question with Yes and
// counts them.
class YesHost : public MvSessionHost
{
public:
    bool HasMainWindow() const override { return true; }
    MvMessageBoxAnswer ShowMessageBox(const MvString& text, const MvString& caption, MvMessageBoxButtons,
                                      MvMessageBoxIcon) override
    {
        ++questions;
        // The strings are copied because the references are good for the length of the call, while
        // the test reads them after the command has returned.
        lastText = text.GetData();
        lastCaption = caption.GetData();
        return MBA_Yes;
    }
    int questions = 0;
    std::string lastText;
    std::string lastCaption;
};

class AnimAudioRepair : public CommandsFixture
{
protected:
    // Four animations whose audio lived in old/; the files are now in new/.
    void MakeMovedAudio()
    {
        MakeActor();
        // File names are appended straight onto these strings, so both have to end in a slash.
        oldDir = temp.File("old/");
        newDir = temp.File("new/");
        std::filesystem::create_directories(oldDir);
        std::filesystem::create_directories(newDir);
        MvActor& actor = *session->GetActor();
        for (const char* name : {"a1", "a2", "a3"})
        {
            MvAnim anim;
            anim.SetName(name);
            // Path reads the audio path through the editor-only data without a null check, so each
            // added animation needs that data.
            anim.CreateEditorOnlyData();
            actor.AddAnim("Default", anim);
        }
        for (const char* name : {"talk", "a1", "a2", "a3"})
        {
            const std::string file = std::string(name) + ".wav";
            // The recording goes into new/ while the animation is pointed at old/, where no file
            // is written. That is the state the repair question is about.
            WriteRecording(newDir + file);
            ASSERT_TRUE(MvSessionProxy::SetAnimAudioPath(Anim("Default", name), MvString((oldDir + file).c_str())));
        }
    }
    // Dereferences both the animation and its editor-only data, so it may be called only for names
    // known to have both.
    std::string Path(const char* name) { return Anim("Default", name)->GetEditorOnlyData()->GetAudioPathFull().GetData(); }
    std::string oldDir;
    std::string newDir;
};

TEST_F(AnimAudioRepair, OneQuestionRepointsTheOthersAndUndoRestoresAllFour)
{
    // The fixture's session is swapped for one built on this host. That has to come before
    // MakeMovedAudio, which puts the actor into the current session, and the proxy must be told of
    // the new pointer.
    YesHost host;
    delete session;
    session = new MvStudioSession(&host);
    session->SetPromptToSave(false);
    MvSessionProxy::SetSession(session);
    MakeMovedAudio();
    ASSERT_EQ(Run("anim -changeaudio -group \"Default\" -name \"talk\" -newaudio \"" + newDir + "talk.wav\" -tryupdateall"),
              MvCommandResult::Success);
    // One question covers the three other animations; they are not asked about one by one.
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(host.lastCaption, "Repair Audio Path");
    EXPECT_EQ(host.lastText, "It appears that audio for other animations has moved into the selected folder.  Would "
                             "you like to repair the other audio paths?");
    for (const char* name : {"talk", "a1", "a2", "a3"})
        EXPECT_EQ(Path(name), newDir + name + ".wav") << name;
    // A single undo brings back four paths, so the change to talk and the repair of the others
    // form one history entry.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    for (const char* name : {"talk", "a1", "a2", "a3"})
        EXPECT_EQ(Path(name), oldDir + name + ".wav") << name;
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    // The count rises from 1 to 2 because redo puts the question again rather than reusing the
    // first answer.
    EXPECT_EQ(host.questions, 2);
    EXPECT_EQ(Path("a3"), newDir + "a3.wav");
    // The session goes before the host it points at.
    delete session;
    // The host is a local and dies with the test body, so its session cannot be left for the
    // fixture to delete later. Clearing both pointers leaves nothing referring to the deleted
    // session.
    session = nullptr;
    MvSessionProxy::SetSession(nullptr);
}

TEST_F(AnimAudioRepair, UnattendedTheDefaultAnswerLeavesTheOthersAlone)
{
    // Uses the fixture's own session. The command line is the same as in the test above, but
    // without a Yes only the animation it names is repointed.
    MakeMovedAudio();
    ASSERT_EQ(Run("anim -changeaudio -group \"Default\" -name \"talk\" -newaudio \"" + newDir + "talk.wav\" -tryupdateall"),
              MvCommandResult::Success);
    EXPECT_EQ(Path("talk"), newDir + "talk.wav");
    for (const char* name : {"a1", "a2", "a3"})
        EXPECT_EQ(Path(name), oldDir + name + ".wav") << name;
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Path("talk"), oldDir + "talk.wav");
}

TEST_F(AnimAudioRepair, RemoveAudioIgnoresTryUpdateAllWithAWarning)
{
    MakeMovedAudio();
    // The extra flag costs a warning and not the command: the audio is removed, and a1 keeps its
    // path in old/.
    ASSERT_EQ(Run("anim -changeaudio -group \"Default\" -name \"talk\" -removeaudio -tryupdateall"),
              MvCommandResult::Success);
    EXPECT_TRUE(Printed("-tryupdateall is ignored in -removeaudio mode."));
    EXPECT_EQ(Path("talk"), "");
    EXPECT_EQ(Path("a1"), oldDir + "a1.wav");
    // The old path returns although no file exists there, so undo does not depend on the recording
    // being present.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(Path("talk"), oldDir + "talk.wav");
}

}  // namespace
}  // namespace MvTesting
