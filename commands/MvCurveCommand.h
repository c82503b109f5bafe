#pragma once
// "curve": adds, removes and renames the curves of an animation, records a
// curve's owner (user or analysis), copies the selected curves into the
// session's copy buffer, pastes that buffer into the selected animation and
// copies one curve directly into another animation.

#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvCurveCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvCurveCommand)
    MV_COMMAND_FACTORY(MvCurveCommand)

public:
    MvCurveCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

private:
    enum class Mode
    {
        None,
        Add,
        Remove,
        Copy,
        Paste,
        ImmediateCopy,
        Rename
    };

    MvCommandResult ExecuteCopy();
    MvCommandResult RedoPaste();
    MvCommandResult UndoPaste();
    MvCommandResult RedoImmediateCopy();
    MvCommandResult UndoImmediateCopy();
    bool IsSameCurveCopy() const;
    MvString Skipping(const char* verb) const;
    bool IsCurveSelected(const MvName& name) const;
    void CaptureKeySelection();
    void RestoreCurveSelection();

    MvString m_group;
    MvString m_anim;
    MvString m_name;
    bool m_hasSavedCurve = false;
    MvAnimCurve m_savedCurve;
    // The curves a paste replaced, with the names they had, in buffer order.
    MvArray<MvAnimCurve> m_replacedCurves;
    // Per pasted curve: the index its same-named curve had, or -1.
    MvArray<int32_t> m_pastePositions;
    bool m_ownedByAnalysis = false;
    bool m_previousOwnedByAnalysis = false;
    bool m_applied = false;
    MvArray<MvName> m_savedCurveSelection;
    // Captured only when a curve the command replaces or removes is selected.
    bool m_hasSavedKeySelection = false;
    MvArray<int32_t> m_savedKeyCurves;
    MvArray<int32_t> m_savedKeys;
    MvArray<MvName> m_pastedNames;
    int32_t m_savedPosition = -1;
    MvString m_sourceGroup;
    MvString m_sourceAnim;
    MvString m_sourceName;
    MvString m_newName;
    Mode m_mode = Mode::None;
    bool m_ownerChange = false;
};

MV_NAMESPACE_END
