#pragma once
// "key": selects, inserts, removes, moves and edits the keys of the
// selected animation's curves; every mode is undoable. Keys are addressed by
// curve index and key index; an edit that moves a key stores the index it
// has afterwards.

#include "commands/MvCommandHelpers.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

// Keys as MvSessionProxy::CacheSelectedKeys lists the selection: curve
// index, time, value, slopes and flag word of each.
struct MvKeyList
{
    MvArray<int32_t> curves;
    MvArray<float> times;
    MvArray<float> values;
    MvArray<float> slopesIn;
    MvArray<float> slopesOut;
    MvArray<int32_t> flags;
};

class MvKeyCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvKeyCommand)
    MV_COMMAND_FACTORY(MvKeyCommand)

public:
    MvKeyCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Undo() override;
    MvCommandResult Redo() override;

    // A view that moved the selected keys live hands over the keys as they
    // were before, just before it records the move with "-transform
    // -fromgui"; that command takes them, so its undo puts back exactly
    // those and its redo exactly the keys the move left. Without them the
    // keys are moved back by the line's offset, which is rounded. Forget
    // drops keys no command took.
    static void HandOverKeysBeforeMove(const MvKeyList& keys);
    static void ForgetKeysBeforeMove();

private:
    enum class Mode
    {
        None,
        Select,
        ClearSelection,
        CurveInsert,
        DefaultInsert,
        CursorInsert,
        RemoveSelection,
        RemoveIndex,
        Transform,
        SetPivot,
        Edit,
        Overwrite
    };

    struct Key
    {
        float time = 0.0f;
        float value = 0.0f;
        float slopeIn = 0.0f;
        float slopeOut = 0.0f;
    };

    bool CaptureSelection();
    bool CacheSelectedKeys();
    bool InsertCachedKeys();
    MvCommandResult ExecuteInsert(const MvCommandArgList& args);
    MvCommandResult ExecuteEdit(const MvCommandArgList& args);
    MvCommandResult ExecuteOverwrite(const MvCommandArgList& args);
    bool RedoOverwrite();
    bool UndoOverwrite();
    MvCommandResult RedoMove();

    Mode m_mode = Mode::None;
    float m_minTime;
    float m_maxTime;
    float m_minValue;
    float m_maxValue;
    bool m_toggle = false;
    bool m_singleKey = false;
    MvArray<int32_t> m_savedCurves;
    MvArray<int32_t> m_savedKeys;
    float m_timeOffset;
    float m_valueOffset;
    bool m_appliedByCaller = false;
    int32_t m_curve = -1;
    int32_t m_key = -1;
    int32_t m_pivotCurve = -1;
    int32_t m_pivotKey = -1;
    MvKeyList m_cached;
    Key m_newKey;
    Key m_previousKey;
    float m_epsilon = 0.5f;
    MvArray<int32_t> m_matchedCurves;
    MvArray<int32_t> m_matchedKeys;
    bool m_replaced = false;
    // The pivot before an overwrite, which its undo brings back.
    int32_t m_savedPivotCurve = -1;
    int32_t m_savedPivotKey = -1;
    bool m_slopeTransform = false;
    // A move undone and redone by putting back whole keys, not by offsets.
    bool m_exactMove = false;
    bool m_movedKnown = false;
    MvKeyList m_beforeMove;
    MvKeyList m_afterMove;
};

MV_NAMESPACE_END
