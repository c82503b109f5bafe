#pragma once
// "event": the one path through which an animation's events change. Adds,
// edits and removes template events, groups them into one pick-one group or
// one group each, bakes chosen events into curves, and replaces the take
// with a new random, a partial or an analysis take. Execute checks the
// arguments and captures what Undo and Redo need, then runs Redo.
//
// Remove and the two regroupings keep a copy of the template, which their
// undo puts back whole: pick-one groups, weights and ids as they were.

#include "commands/MvCommandHelpers.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvEventCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvEventCommand)
    MV_COMMAND_FACTORY(MvEventCommand)

public:
    MvEventCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

    // Redo and Undo of -bake: the listed events of the saved take are baked
    // into curves (events with a payload stay, with their values fixed), and
    // put back.
    bool BakeEvents();
    void UndoBakeEvents();
    // Redo and Undo of -analysistake: the analysis result merged into the
    // curves that analysis owns, and the saved animation put back.
    bool ApplyAnalysisTake();
    void UndoAnalysisTake();

private:
    enum class Operation
    {
        None,
        Add,
        Edit,
        Remove,
        NewTake,
        GroupChildren,
        UngroupChildren,
        Bake,
        PartialTake,
        AnalysisTake
    };

    // A boolean option: whether it was given and its value.
    struct Option
    {
        bool given = false;
        bool value = false;
    };

    MvCommandResult PrepareOperation(const MvCommandArgList& args);
    bool SaveAnimation();
    MvCommandResult PrepareAnalysisTake(const MvCommandArgList& args);
    MvCommandResult PreparePartialTake(const MvCommandArgList& args);
    MvCommandResult ReadValues(const MvCommandArgList& args);
    MvChildEvent BuildEvent() const;
    bool SaveTake();
    bool SaveTemplate();
    void RestoreTemplate();
    bool DrawWholeTake();
    void RestoreSelection();

    Operation m_operation = Operation::None;
    MvName m_group;
    MvName m_anim;
    MvName m_eventAnim;
    MvName m_eventGroup;
    int32_t m_id = -1;
    MvArray<int32_t> m_ids;
    MvRange m_start = MvRange::Unset();
    MvRange m_duration = MvRange::Unset();
    MvRange m_magnitude = MvRange::Unset();
    MvRange m_blendIn = MvRange::Unset();
    MvRange m_blendOut = MvRange::Unset();
    float m_probability = kMvUnsetValue;
    MvRange m_conditionDuration = MvRange::Unset();
    MvRange m_conditionMagnitude = MvRange::Unset();
    MvRange m_conditionStart = MvRange::Unset();
    float m_weight = kMvUnsetValue;
    MvName m_payload;
    bool m_payloadGiven = false;
    float m_minTime = kMvUnsetValue;
    float m_maxTime = kMvUnsetValue;
    bool m_analysisEvents = false;
    Option m_inheritDuration;
    Option m_inheritMagnitude;
    Option m_blendUnscaled;
    Option m_useParentBlend;
    Option m_persist;
    MvChildEvent m_workingEvent;
    MvEventList m_newTake;
    MvEventList m_savedTake;
    // What an add or edit redrew of the take, for its undo.
    MvEventTakeRedraw m_redraw;
    bool m_redrawn = false;
    MvEventTemplate m_savedTemplate;
    float m_previousWeight = kMvUnsetValue;
    MvArray<MvName> m_savedCurveSelection;
    MvArray<int32_t> m_savedKeyCurves;
    MvArray<int32_t> m_savedKeys;
    MvAnim m_savedAnim;
    MvAnim m_analysisResult;
};

MV_NAMESPACE_END
