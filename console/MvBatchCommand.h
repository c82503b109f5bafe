#pragma once
// The aggregate of a "batch" ... "execBatch" group: the queued lines, the
// ten refresh flags of execBatch and one undo step. It runs its lines with
// the session's notifications held and sends one combined announcement
// afterwards. It becomes undoable only after a complete run in which every
// line that changed state went onto the undo stack; its undo then undoes
// exactly the commands its run pushed.

#include <cstdint>
#include <initializer_list>

#include "console/MvCommand.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvBatchCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvBatchCommand)

public:
    // The ten execBatch flags, in their fixed order.
    enum Flag
    {
        AddedNodes,
        RemovedNodes,
        ChangedBones,
        EditedNodes,
        AddedCurves,
        RemovedCurves,
        ChangedMapping,
        EditedCurves,
        ChangedEvents,
        ChangedAnimTree,
        NumFlags
    };
    // "-addednodes", "-an" and so on.
    static const char* FlagLongName(Flag flag);
    static const char* FlagShortName(Flag flag);
    static const char* FlagDescription(Flag flag);

    MvBatchCommand();

    void AddCommand(const MvString& line) { m_lines.PushBack(line); }
    const MvArray<MvString>& GetLines() const { return m_lines; }
    bool IsFlagSet(Flag flag) const { return m_flags[flag]; }

    // Takes the refresh flags from the arguments, then runs the lines.
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

    void DumpState() const;

private:
    bool Any(std::initializer_list<Flag> flags) const;
    void Hold();
    void ReleaseAndRefresh();
    // The announcement of the flags; 0 when none is due.
    uint32_t ActorDataChangedFlags() const;

    MvArray<MvString> m_lines;
    bool m_allUndoable = true;
    bool m_undone = false;
    bool m_flags[NumFlags] = {};
    // How many commands the last run left on the undo stack.
    uint32_t m_pushed = 0;
};

MV_NAMESPACE_END
