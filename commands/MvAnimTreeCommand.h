#pragma once
// "animtree": clears the 3D view's skeletal animation tree, or adds or
// removes one entry; undoable (a clear's undo adds the entries back).

#include "commands/MvCommandHelpers.h"
#include "runtime/core/MvArray.h"
#include "session/MvPreviewRecords.h"

MV_NAMESPACE_BEGIN

class MvAnimTreeCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvAnimTreeCommand)
    MV_COMMAND_FACTORY(MvAnimTreeCommand)

public:
    enum Mode : int32_t
    {
        kNone = 0,
        kClear = 1,
        kAdd = 2,
        kRemove = 3
    };

    MvAnimTreeCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    bool Clear();
    bool Add(const MvAnimationTreeEntry& entry);
    bool Remove(const MvAnimationTreeEntry& entry);
    void AnnounceChange();

    MvAnimationTreeEntry m_entry;
    MvArray<MvAnimationTreeEntry> m_savedEntries;
    bool m_silent = false;
    Mode m_mode = kNone;
};

MV_NAMESPACE_END
