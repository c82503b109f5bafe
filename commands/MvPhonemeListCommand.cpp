/*
 * Edits the selected animation's phoneme list, or marks an undo point for an edit made elsewhere.
 * Execute picks one operation, reads its arguments and keeps a copy of the list, then runs Redo,
 * except for a push, which has nothing to apply yet. Undo puts back the whole kept list whatever
 * the operation was, while Redo repeats the edit itself, or for a push sets the list that Undo
 * captured. Each successful change also empties the stored analysis data through
 * ClearAnalysisTake, and RestoreAnalysisTake returns it on Undo.
 */
#include "commands/MvPhonemeListCommand.h"

#include <cstdint>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPhonemeList.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPhonemeListCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// Finds the animation through the current selection at each call, so no pointer is held between
// Execute, Undo and Redo. Gives null when no group or animation is selected or the lookup fails;
// both callers then skip their work.
MvAnimEditorOnlyData* SelectedAnimEditorData()
{
    MvString group;
    MvString name;
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(name) ||
        !MvSessionProxy::GetAnim(MvName(group), MvName(name), anim))
        return nullptr;
    return anim->GetEditorOnlyData();
}

// Each byte on its own, as a single-byte character.
MvWString WidenBytes(const MvString& text)
{
    MvWString wide;
    // The cast to unsigned char prevents sign extension. Where char is signed, byte 0xE9 would
    // otherwise widen to 0xFFE9 instead of 0x00E9. Multi-byte sequences are not decoded: the two
    // bytes 0xC3 0xA9 become two characters.
    for (uint32_t i = 0; i < text.Length(); ++i)
        wide += static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    return wide;
}

}  // namespace

MvPhonemeListCommand::MvPhonemeListCommand() { m_undoable = true; }

MvCommandSyntax MvPhonemeListCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString(
        "Builds a phoneme list (this command is dangerous; incorrect usage can result in gaps in the phoneme list "
        "that are impossible to correct in the interface. Append phonemes sequentially from start to finish and make "
        "sure the end time of a phoneme exactly matches the start time of the next phoneme!"));
    syntax.AddArg(Arg("-p", "-push", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-c", "-clear", MvCommandArgFlag, "clears all phonemes in the list"));
    syntax.AddArg(Arg("-a", "-append", MvCommandArgFlag, "puts the command in append mode"));
    syntax.AddArg(Arg("-ph", "-phoneme", MvCommandArgString,
                      "the Movara name of the phoneme (required in append mode)"));
    syntax.AddArg(Arg("-st", "-startTime", MvCommandArgFloat,
                      "the start time of the phoneme to append (in seconds; required in append mode)"));
    syntax.AddArg(Arg("-et", "-endTime", MvCommandArgFloat,
                      "the end time of the phoneme to append (in seconds; required in append mode)"));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgFlag, "puts the command into group mode"));
    syntax.AddArg(Arg("-si", "-startIndex", MvCommandArgSize,
                      "the index of the first phoneme to group (required in group mode)"));
    syntax.AddArg(Arg("-ei", "-endIndex", MvCommandArgSize,
                      "the index of the last phoneme to group (required in group mode)"));
    syntax.AddArg(Arg("-wt", "-wordText", MvCommandArgString,
                      "the ascii text used for the word grouping (required in group mode; if using -wordText do not "
                      "specify -wordTextUnicode)"));
    syntax.AddArg(Arg("-wtu", "-wordTextUnicode", MvCommandArgUnicode,
                      "the unicode text used for the word grouping (required in group mode; if using "
                      "-wordTextUnicode do not specify -wordText)"));
    return syntax;
}

MvCommandResult MvPhonemeListCommand::Execute(const MvCommandArgList& args)
{
    struct OperationFlag
    {
        const char* name;
        Operation operation;
    };
    // Table order settles which operation runs when several flags are given: "-clear -push" is a
    // push, because that row comes first.
    static const OperationFlag kOperations[] = {
        {"-push", Operation::Push},
        {"-clear", Operation::Clear},
        {"-append", Operation::Append},
        {"-group", Operation::Group},
    };
    for (const OperationFlag& flag : kOperations)
        if (args.HasArg(MvString(flag.name)))
        {
            m_operation = flag.operation;
            break;
        }
    // No operation flag was given; this fails without printing a message.
    if (m_operation == Operation::None)
        return MvCommandResult::Failure;

    if (m_operation == Operation::Append)
    {
        // All three values are required, and reading stops at the first one missing. The times go
        // on to AppendPhoneme as typed, without a check here that they join up with the phoneme
        // before.
        const bool given = args.GetString(MvString("-phoneme"), m_phoneme) &&
                           args.GetFloat(MvString("-startTime"), m_startTime) &&
                           args.GetFloat(MvString("-endTime"), m_endTime);
        if (!given)
            return Fail(MvString("You must specify the phoneme to append with -phoneme \"<phoneme name>\" -startTime "
                                 "<time> -endTime <time>"));
    }
    else if (m_operation == Operation::Group)
    {
        MvString bytes;
        // The unicode text wins when both forms are given, since -wordText is read only if this
        // one is absent.
        bool hasText = args.GetUnicode(MvString("-wordTextUnicode"), m_wordText);
        if (!hasText && args.GetString(MvString("-wordText"), bytes))
        {
            m_wordText = WidenBytes(bytes);
            hasText = true;
        }
        const bool given = hasText && args.GetSize(MvString("-startIndex"), m_startIndex) &&
                           args.GetSize(MvString("-endIndex"), m_endIndex);
        if (!given)
            return Fail(MvString("You must specify the word with -wordText/wordTextUnicode \"<word text>\" "
                                 "-startIndex <index> -endIndex <index>"));
    }

    // Read before Redo changes the list, so that the copy in m_before is the state Undo must
    // return to. A failure here ends the command with nothing changed.
    if (!MvSessionProxy::GetPhonemeList(m_after))
        return Fail(MvString("Phoneme list is NULL"));
    m_before = m_after;

    // A push has to be issued before the direct edit it covers. The list is still unedited at this
    // point, so only the analysis data is cleared and the state before the edit stays in m_before.
    if (m_operation == Operation::Push)
    {
        ClearAnalysisTake();
        return MvCommandResult::Success;
    }
    return Redo();
}

MvCommandResult MvPhonemeListCommand::Redo()
{
    bool ok = false;
    switch (m_operation)
    {
    // Swaps the two states. If the list was L0 at the push and was then edited to L1, Undo stores
    // L1 in m_after and sets L0; this case stores L0 in m_before and sets L1 again.
    case Operation::Push:
        ok = MvSessionProxy::GetPhonemeList(m_before) && MvSessionProxy::SetPhonemeList(&m_after);
        break;
    case Operation::Clear:
        ok = MvSessionProxy::ClearPhonemeList();
        break;
    case Operation::Append:
        ok = MvSessionProxy::AppendPhoneme(m_phoneme, m_startTime, m_endTime);
        break;
    // The range test comes before the casts because a large unsigned index could turn negative:
    // 4294967295 would typically become -1. The word text is kept wide and converted to UTF-8 for
    // the call.
    case Operation::Group:
        // Indices past the signed range name no phoneme; the proxy refuses
        // every index outside the list.
        ok = m_startIndex <= static_cast<uint32_t>(INT32_MAX) && m_endIndex <= static_cast<uint32_t>(INT32_MAX) &&
             MvSessionProxy::AddWord(static_cast<int32_t>(m_startIndex), static_cast<int32_t>(m_endIndex),
                                     MvWideToUtf8(m_wordText));
        break;
    case Operation::None:
        break;
    }
    if (!ok)
        return MvCommandResult::Failure;
    // Runs only after the edit has succeeded, so a failed one leaves the analysis data as it was.
    ClearAnalysisTake();
    return MvCommandResult::Success;
}

MvCommandResult MvPhonemeListCommand::Undo()
{
    // For a push, the edited list exists nowhere but in the session, so it must be captured before
    // the next step overwrites it. If that fails, Undo stops rather than lose the edit.
    if (m_operation == Operation::Push && !MvSessionProxy::GetPhonemeList(m_after))
        return MvCommandResult::Failure;
    if (!MvSessionProxy::SetPhonemeList(&m_before))
        return MvCommandResult::Failure;
    RestoreAnalysisTake();
    return MvCommandResult::Success;
}

void MvPhonemeListCommand::ClearAnalysisTake()
{
    MvAnimEditorOnlyData* data = SelectedAnimEditorData();
    if (!data)
        return;
    // Both values are copied into members before the setters empty the originals; in the opposite
    // order Undo would have only empty data to put back.
    m_keptTake = data->GetAnalysisEventTake();
    m_keptTemplate = data->GetAnalysisEventTemplate();
    data->SetAnalysisEventTake(MvEventList());
    data->SetAnalysisEventTemplate(MvEventTemplate());
}

void MvPhonemeListCommand::RestoreAnalysisTake()
{
    MvAnimEditorOnlyData* data = SelectedAnimEditorData();
    if (!data)
        return;
    data->SetAnalysisEventTake(m_keptTake);
    data->SetAnalysisEventTemplate(m_keptTemplate);
}

MV_NAMESPACE_END
