#pragma once
// "map": edits the session's phoneme mapping (default mapping, create,
// retype and remove targets, set and clear phoneme values), each edit
// undoable; with -syncall it re-aligns every animation's analysis curves
// with the mapping instead, outside the undo system (both stacks flushed).

#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvMapCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvMapCommand)
    MV_COMMAND_FACTORY(MvMapCommand)

public:
    MvMapCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    enum class Mode
    {
        Default,
        CreateTarget,
        RemoveTarget,
        SetValue,
        ClearPhoneme,
        EditType,
        None
    };

    MvCommandResult ExecuteCreate(const MvCommandArgList& args);
    MvCommandResult ExecuteRemove(const MvCommandArgList& args);
    MvCommandResult ExecuteSet(const MvCommandArgList& args);
    MvCommandResult ExecuteEdit(const MvCommandArgList& args);
    bool Apply(bool undo);
    MvCommandResult Broadcast(bool ok);

    Mode m_mode = Mode::None;
    MvName m_track;
    MvString m_phoneme;
    float m_value = 0.0f;
    float m_previousValue = 0.0f;
    // Remove target: the phonemes' symbols; clear phoneme: the targets.
    MvArray<MvString> m_savedNames;
    MvArray<float> m_savedValues;
    MvPhonemeMap m_savedMapping;
    int32_t m_newType = PTT_Basic;
    int32_t m_previousType = PTT_Basic;
    bool m_noRefresh = false;
};

// -syncall: every animation of the loaded actor, the curve selection kept
// minus the curves the sync removed.
MvCommandResult MvSyncAllAnimationsToMapping();

MV_NAMESPACE_END
