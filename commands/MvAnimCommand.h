#pragma once
// "anim": adds, removes, moves, copies and renames animations, points them
// at another analysis actor or audio file and sets their frame rate; every
// mode is undoable. After repointing an audio file it can repoint other
// animations whose files moved the same way, after asking once.

#include "session/MvAudioRepairEntry.h"
#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvAnimCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvAnimCommand)
    MV_COMMAND_FACTORY(MvAnimCommand)

public:
    MvAnimCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    enum class Mode
    {
        None,
        Add,
        Remove,
        Move,
        Copy,
        Rename,
        ChangeAnalysisActor,
        ChangeAudio,
        SetFrameRate
    };

    void SaveSelection();
    void RestoreSelection();
    bool ApplyAudioChange();
    void ReselectIfCurrent(const MvAnim* anim);

    Mode m_mode = Mode::None;
    bool m_batched = false;
    bool m_tryUpdateAll = false;
    bool m_removeAudio = false;
    bool m_removedWasSelected = false;

    MvString m_group;
    MvString m_name;
    MvString m_fromGroup;
    MvString m_toGroup;
    MvString m_newName;
    MvString m_newAnalysisActor;
    MvString m_oldAnalysisActor;
    MvString m_newAudioPath;
    MvString m_oldAudioPath;
    float m_newFrameRate = 0.0f;
    float m_oldFrameRate = 0.0f;

    MvAnim m_removedAnim;
    MvEventList m_oldAnalysisTake;
    MvEventTemplate m_oldAnalysisTemplate;

    MvName m_savedGroup;
    MvName m_savedAnim;
    MvArray<MvName> m_savedCurves;
    MvArray<int32_t> m_savedKeyCurves;
    MvArray<int32_t> m_savedKeys;

    MvArray<MvAudioRepairEntry> m_audioRepairs;
};

MV_NAMESPACE_END
