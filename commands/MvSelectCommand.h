#pragma once
// "select": sets the selection of face-graph nodes, a link, a node group, an
// animation group, an animation or curves (undoable), or the primary
// viewport's workspace or camera (not undoable).

#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvSelectCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvSelectCommand)
    MV_COMMAND_FACTORY(MvSelectCommand)

public:
    MvSelectCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

    // The list Redo passes on: cleared, the previous names with the given
    // ones appended, the previous names without the given ones, or the
    // given names.
    static MvArray<MvString> BuildSelection(const MvArray<MvString>& previous, const MvArray<MvString>& given,
                                            bool clear, bool add, bool remove, bool emptyWhenCleared);

private:
    MvCommandResult SelectViewportItem(const MvCommandArgList& args, bool camera);
    bool CapturePrevious();
    MvCommandResult RestoreAnimSelection(bool restoreGroup);
    void RestoreCurvesAndKeys();
    void UpdateOutOfDateTake();

    MvString m_type;
    bool m_clear = false;
    bool m_zoom = true;
    bool m_add = false;
    bool m_remove = false;
    MvArray<MvString> m_names;
    MvString m_group;
    MvString m_node1;
    MvString m_node2;
    MvArray<MvString> m_previousNames;
    MvString m_previousAnim;
    MvString m_previousGroup;
    MvString m_previousLinkNode1;
    MvString m_previousLinkNode2;
    MvArray<MvName> m_previousCurves;
    // The previous key selection as parallel (curve index, key index) arrays.
    MvArray<int32_t> m_previousKeyCurves;
    MvArray<int32_t> m_previousKeys;
    // The take an "anim" selection found out of date and the one that
    // replaced it (undo leaves the new one in place).
    MvEventList m_outOfDateTake;
    MvEventList m_updatedTake;
};

MV_NAMESPACE_END
