/*
 * Selects, inserts, removes, moves and edits animation keys through MvSessionProxy, with undo.
 * Execute picks one mode from the arguments, stores in members what both directions need, and then
 * in nearly every mode calls Redo, which does the first run as well as later ones. Undo switches
 * on the same mode and works from the state captured before that run, so each capture has to come
 * before the change it covers. Moves made live by a view take another path: the view hands over
 * the keys beforehand through a static slot, and the next matching command takes them from there.
 */
#include "commands/MvKeyCommand.h"

#include "runtime/animation/MvRange.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyKeyEdits.h"
#include "session/MvSessionProxyKeySelection.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvKeyCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// A float argument, or the not-given marker when it is absent.
float FloatArg(const MvCommandArgList& args, const char* name)
{
    float value = kMvUnsetValue;
    if (!args.GetFloat(MvString(name), value))
        return kMvUnsetValue;
    return value;
}

// The marker is stored and copied unchanged, so an exact comparison finds it. An argument that
// happens to equal the marker counts as not given.
bool IsGiven(float value)
{
    return value != kMvUnsetValue;
}

float GivenOr(float value, float fallback)
{
    return IsGiven(value) ? value : fallback;
}

// An offset negated for undo; one not given stays not given.
float Negated(float value)
{
    // Negating the marker itself would produce an ordinary number, which would then pass for a
    // real offset.
    return IsGiven(value) ? -value : value;
}

MvCommandResult Result(bool ok)
{
    return ok ? MvCommandResult::Success : MvCommandResult::Failure;
}

// The keys a view handed over before its live move, until a command takes
// them.
struct HeldKeys
{
    MvKeyList keys;
    bool held = false;
};

HeldKeys& KeysBeforeMove()
{
    // One slot shared by all key commands, created on first use. A second hand-over replaces the
    // first, as there is no queue.
    static HeldKeys held;
    return held;
}

// Leaves the output untouched and returns false when nothing is held.
bool TakeKeysBeforeMove(MvKeyList& keys)
{
    HeldKeys& held = KeysBeforeMove();
    if (!held.held)
        return false;
    keys = held.keys;
    // Emptying the slot means one hand-over serves one command; otherwise a later move could be
    // undone to keys from an earlier one.
    held = HeldKeys();
    return true;
}

// Fills six parallel arrays: the same position in each describes the same key.
bool ListSelectedKeys(MvKeyList& keys)
{
    return MvSessionProxy::CacheSelectedKeys(keys.curves, keys.times, keys.values, keys.slopesIn, keys.slopesOut,
                                             keys.flags);
}

// Compares the curve of each key by position and ignores times and values, since a move is
// expected to change those. Curves 0, 0, 2 match 0, 0, 2, but not 0, 2, 0 and not 0, 0.
bool SameCurves(const MvKeyList& a, const MvKeyList& b)
{
    if (a.curves.Length() != b.curves.Length())
        return false;
    for (uint32_t i = 0; i < a.curves.Length(); ++i)
        if (a.curves[i] != b.curves[i])
            return false;
    return true;
}

bool InsertKeys(const MvKeyList& keys)
{
    return MvSessionProxy::InsertKeys(keys.curves, keys.times, keys.values, keys.slopesIn, keys.slopesOut, keys.flags);
}

// The selected keys replaced by exactly these, with one refresh.
bool PutKeys(const MvKeyList& keys)
{
    // The earlier setting is remembered and put back, not simply switched off, so a caller that
    // already suppresses refresh messages keeps them suppressed.
    const bool held = MvSessionProxy::GetNoRefreshMessages();
    MvSessionProxy::SetNoRefreshMessages(true);
    const bool removed = MvSessionProxy::RemoveSelectedKeys();
    // Runs even if the removal failed, and the result then reports the failure. The next swap
    // again removes whatever is selected, so alternating undo and redo relies on the keys inserted
    // here being the selection afterwards.
    const bool inserted = InsertKeys(keys);
    MvSessionProxy::SetNoRefreshMessages(held);
    MvSessionProxy::Refresh();
    return removed && inserted;
}

}  // namespace

// Has to be called before the -transform -fromgui command executes, with the keys as they were
// before the drag. That command takes them when it is given a -time or -value offset.
void MvKeyCommand::HandOverKeysBeforeMove(const MvKeyList& keys)
{
    HeldKeys& held = KeysBeforeMove();
    held.keys = keys;
    held.held = true;
}

// For a move that ends without a command. Keys left in the slot would be picked up by the next
// -fromgui move, where the curve comparison is the sole check on them.
void MvKeyCommand::ForgetKeysBeforeMove() { KeysBeforeMove() = HeldKeys(); }

// Region bounds start as not given, and Redo passes them to SelectKeysInRegion in that form, so an
// absent limit stays distinct from a limit of 0.
MvKeyCommand::MvKeyCommand()
    : m_minTime(kMvUnsetValue), m_maxTime(kMvUnsetValue), m_minValue(kMvUnsetValue), m_maxValue(kMvUnsetValue),
      m_timeOffset(kMvUnsetValue), m_valueOffset(kMvUnsetValue)
{
    m_undoable = true;
}

// The parsing methods look options up by their long names, such as "-time" and not "-t", so
// renaming one here means changing the lookups too.
MvCommandSyntax MvKeyCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates animation keys."));
    syntax.AddArg(Arg("-s", "-select", MvCommandArgFlag, "puts the command into select mode for selecting existing keys"));
    syntax.AddArg(Arg("-minT", "-minTime", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-maxT", "-maxTime", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-minV", "-minValue", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-maxV", "-maxValue", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-c", "-clear", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-tg", "-toggle", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-i", "-insert", MvCommandArgFlag, "puts the command into insert mode for inserting new keys"));
    syntax.AddArg(Arg("-r", "-removeSelection", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-ri", "-removeIndex", MvCommandArgFlag, "removes the key specified by keyIndex"));
    syntax.AddArg(Arg("-x", "-transform", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-fg", "-fromgui", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-t", "-time", MvCommandArgFloat, "the time of the new key"));
    syntax.AddArg(Arg("-v", "-value", MvCommandArgFloat, "the value of the new key"));
    syntax.AddArg(Arg("-p", "-pivot", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-set", "-set", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-ci", "-curveIndex", MvCommandArgSize, "", true));
    syntax.AddArg(Arg("-cn", "-curveName", MvCommandArgString, "the name of the curve to insert the key into"));
    syntax.AddArg(Arg("-ki", "-keyIndex", MvCommandArgSize, "", true));
    syntax.AddArg(Arg("-e", "-edit", MvCommandArgFlag, "puts the command into edit mode for manipulating existing keys"));
    syntax.AddArg(Arg("-si", "-slopeIn", MvCommandArgFloat,
                      "the slope of the curve as it enters the key (ignored if -default is used)"));
    syntax.AddArg(Arg("-so", "-slopeOut", MvCommandArgFloat,
                      "the slope of the curves as it exits the key (ignored if -default is used)"));
    syntax.AddArg(Arg("-psi", "-prevSlopeIn", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-pso", "-prevSlopeOut", MvCommandArgFloat, "", true));
    syntax.AddArg(Arg("-d", "-default", MvCommandArgFlag,
                      "the default insert mode; specifies that the key should be inserted into the currently selected "
                      "curve(s) with autocompute slope enabled"));
    syntax.AddArg(Arg("-cr", "-cursor", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-nc", "-noClearSelection", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-o", "-overwrite", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-ep", "-epsilon", MvCommandArgFloat, "", true));
    return syntax;
}

// Stores the selection as pairs of curve and key index, not as key values. The pairs fit only
// while the curves hold the same keys, so undo has to bring the keys back before it selects by
// them.
bool MvKeyCommand::CaptureSelection()
{
    return MvSessionProxy::GetSelectedKeys(m_savedCurves, m_savedKeys);
}

// Unlike CaptureSelection, this copies times, values, slopes and flags, which is enough to
// recreate keys after they have been removed.
bool MvKeyCommand::CacheSelectedKeys()
{
    return ListSelectedKeys(m_cached);
}

// The cache is filled either by CacheSelectedKeys or, for -overwrite, from the keys found near the
// given time.
bool MvKeyCommand::InsertCachedKeys()
{
    return InsertKeys(m_cached);
}

MvCommandResult MvKeyCommand::Execute(const MvCommandArgList& args)
{
    // Tested ahead of the mode, so it covers -time both as a key's time and as the offset of
    // -transform.
    if (!IsStorableTime(args, "-time"))
        return MvCommandResult::Failure;
    MvString curveName;
    if (args.GetString(MvString("-curveName"), curveName))
    {
        m_curve = MvSessionProxy::GetAnimCurveIndex(MvName(curveName));
        if (m_curve < 0)
            return Fail(MvString("The specified -curveName does not exist."));
    }
    uint32_t curveIndex = 0;
    // Read after -curveName, so the index wins when both are given; a name that does not exist has
    // already failed the command by then.
    if (args.GetSize(MvString("-curveIndex"), curveIndex))
    {
        if (!MvSessionProxy::IsValidAnimCurveIndex(curveIndex))
            return Fail(MvString("There is no curve that corresponds with the given curveIndex."));
        m_curve = static_cast<int32_t>(curveIndex);
    }
    const bool hasCurve = m_curve >= 0;
    uint32_t keyIndex = 0;
    const bool hasKey = args.GetSize(MvString("-keyIndex"), keyIndex);
    // Indices past the signed range name no key; the proxy refuses them.
    m_key = hasKey ? static_cast<int32_t>(keyIndex > 0x7FFFFFFFu ? 0x7FFFFFFFu : keyIndex) : -1;

    // The order of these tests decides when several mode flags are given: the first match wins.
    // With both -select and -insert, for example, the command selects and inserts nothing.
    if (args.HasArg(MvString("-overwrite")))
        return ExecuteOverwrite(args);
    if (args.HasArg(MvString("-select")))
    {
        if (!CaptureSelection())
            return MvCommandResult::Failure;
        if (args.HasArg(MvString("-clear")))
            m_mode = Mode::ClearSelection;
        else
        {
            m_mode = Mode::Select;
            // A curve and a key index together name one key, and Redo then ignores the region
            // bounds. With just one of the two, the region is used.
            m_singleKey = hasCurve && hasKey;
            m_minTime = FloatArg(args, "-minTime");
            m_maxTime = FloatArg(args, "-maxTime");
            m_minValue = FloatArg(args, "-minValue");
            m_maxValue = FloatArg(args, "-maxValue");
            m_toggle = args.HasArg(MvString("-toggle"));
        }
        return Redo();
    }
    if (args.HasArg(MvString("-insert")))
        return ExecuteInsert(args);
    if (args.HasArg(MvString("-removeSelection")))
    {
        m_mode = Mode::RemoveSelection;
        // Once Redo has run the keys are gone, so their values must be copied now for Undo to
        // insert them again.
        if (!CaptureSelection() || !CacheSelectedKeys())
            return MvCommandResult::Failure;
        return Redo();
    }
    if (args.HasArg(MvString("-removeIndex")))
    {
        m_mode = Mode::RemoveIndex;
        if (!hasCurve || !hasKey)
            return Fail(MvString("-removeIndex needs a curve (-curveIndex or -curveName) and -keyIndex."));
        // Serves two ends: it proves that the key exists and it saves the values from which Undo
        // rebuilds it.
        if (!MvSessionProxy::GetKey(m_curve, m_key, m_previousKey.time, m_previousKey.value, m_previousKey.slopeIn,
                                    m_previousKey.slopeOut))
        {
            MvString text("The curve has no key at -keyIndex ");
            text.AppendInt(m_key);
            return Fail(text + ".");
        }
        return Redo();
    }
    if (args.HasArg(MvString("-transform")))
    {
        m_mode = Mode::Transform;
        m_appliedByCaller = args.HasArg(MvString("-fromgui"));
        m_timeOffset = FloatArg(args, "-time");
        m_valueOffset = FloatArg(args, "-value");
        // With neither offset the command sets a slope instead, and -slopeIn becomes mandatory. If
        // either offset is present, -slopeIn is not read.
        if (!IsGiven(m_timeOffset) && !IsGiven(m_valueOffset))
        {
            m_newKey.slopeIn = FloatArg(args, "-slopeIn");
            if (!IsGiven(m_newKey.slopeIn))
                return Fail(MvString("-time and/or -value or -slopeIn must be specified with -transform."));
            m_slopeTransform = true;
            if (!CaptureSelection() || !CacheSelectedKeys())
                return MvCommandResult::Failure;
        }
        else if (m_appliedByCaller)
        {
            // Handed-over keys count only while they are the moved ones.
            m_exactMove = TakeKeysBeforeMove(m_beforeMove) && ListSelectedKeys(m_afterMove) &&
                          SameCurves(m_beforeMove, m_afterMove);
            // The keys are already in their final place and have been listed, so a later redo can
            // put back that list. If the hand-over was missing or did not match, both flags are
            // false and undo and redo work by offset.
            m_movedKnown = m_exactMove;
        }
        else
            m_exactMove = ListSelectedKeys(m_beforeMove);
        return Redo();
    }
    // Together with -edit, -pivot means "edit the pivot key" and is dealt with in ExecuteEdit, so
    // that pair must not end up here.
    if (args.HasArg(MvString("-pivot")) && !args.HasArg(MvString("-edit")))
    {
        m_mode = Mode::SetPivot;
        if (!args.HasArg(MvString("-set")) || !hasCurve || !hasKey)
            return Fail(MvString("-curveIndex or -curveName and -keyIndex must be specified with -pivot."));
        // Remembers the pivot being replaced. A negative curve here tells Undo that there was
        // none.
        MvSessionProxy::GetPivotKey(m_pivotCurve, m_pivotKey);
        return Redo();
    }
    if (args.HasArg(MvString("-edit")))
        return ExecuteEdit(args);
    return MvCommandResult::Failure;
}

// Checks -default before -cursor; with neither, the key goes to one named curve. The first two
// work on the selected curves and save the selection, because undoing them removes the selected
// keys and then has to restore what was selected before.
MvCommandResult MvKeyCommand::ExecuteInsert(const MvCommandArgList& args)
{
    m_newKey.time = FloatArg(args, "-time");
    m_newKey.value = FloatArg(args, "-value");
    if (args.HasArg(MvString("-default")))
    {
        m_mode = Mode::DefaultInsert;
        if (!CaptureSelection())
            return MvCommandResult::Failure;
        if (!IsGiven(m_newKey.time) || !IsGiven(m_newKey.value))
            return Fail(MvString("Both -time and -value must be specified."));
        return Redo();
    }
    if (args.HasArg(MvString("-cursor")))
    {
        m_mode = Mode::CursorInsert;
        if (!CaptureSelection())
            return MvCommandResult::Failure;
        if (!IsGiven(m_newKey.time))
            return Fail(MvString("-time must be specified"));
        // A -value argument is dropped on purpose in this mode: the marker goes on to
        // InsertKeyOnSelectedCurves in its place.
        m_newKey.value = kMvUnsetValue;
        return Redo();
    }
    m_mode = Mode::CurveInsert;
    if (m_curve < 0)
        return Fail(MvString("-curveIndex, -curveName, or -default must be specified with -insert."));
    if (!IsGiven(m_newKey.time) || !IsGiven(m_newKey.value))
        return Fail(MvString("Both -time and -value must be specified."));
    m_newKey.slopeIn = FloatArg(args, "-slopeIn");
    m_newKey.slopeOut = FloatArg(args, "-slopeOut");
    return Redo();
}

MvCommandResult MvKeyCommand::ExecuteEdit(const MvCommandArgList& args)
{
    m_mode = Mode::Edit;
    if (m_curve < 0 || m_key < 0)
    {
        if (!args.HasArg(MvString("-pivot")))
            return Fail(MvString("Must specify -curveIndex or -curveName and -keyIndex or -pivot with -edit."));
        // Replaces both indexes, even if one of them was given. The GetKey call that follows
        // decides whether the pair names a key.
        MvSessionProxy::GetPivotKey(m_curve, m_key);
    }
    if (!MvSessionProxy::GetKey(m_curve, m_key, m_previousKey.time, m_previousKey.value, m_previousKey.slopeIn,
                                m_previousKey.slopeOut))
        return Fail(MvString("The requested curve or key does not exist."));
    // Callers that dragged the tangents already pass the slopes from before.
    m_previousKey.slopeIn = GivenOr(FloatArg(args, "-prevSlopeIn"), m_previousKey.slopeIn);
    m_previousKey.slopeOut = GivenOr(FloatArg(args, "-prevSlopeOut"), m_previousKey.slopeOut);
    const float time = FloatArg(args, "-time");
    const float value = FloatArg(args, "-value");
    const float slopeIn = FloatArg(args, "-slopeIn");
    const float slopeOut = FloatArg(args, "-slopeOut");
    if (!IsGiven(time) && !IsGiven(value) && !IsGiven(slopeIn) && !IsGiven(slopeOut))
        return Fail(MvString("Must specify one of: -time, -value, -slopeIn, -slopeOut."));
    // Fields not given are filled from the existing key, so Redo can write a complete key. For a
    // key at time 10 with value 2, -value 5 alone stores time 10, value 5 and the previous slopes.
    m_newKey.time = GivenOr(time, m_previousKey.time);
    m_newKey.value = GivenOr(value, m_previousKey.value);
    m_newKey.slopeIn = GivenOr(slopeIn, m_previousKey.slopeIn);
    m_newKey.slopeOut = GivenOr(slopeOut, m_previousKey.slopeOut);
    return Redo();
}

MvCommandResult MvKeyCommand::ExecuteOverwrite(const MvCommandArgList& args)
{
    m_mode = Mode::Overwrite;
    const char* extract = "Could not extract parameters for key -overwrite";
    m_newKey.time = FloatArg(args, "-time");
    m_newKey.value = FloatArg(args, "-value");
    if (m_curve < 0)
    {
        // The first call states the specific reason and its result is dropped; the second adds the
        // general message and supplies the result returned.
        Fail(MvString("A valid -curveName or -curveIndex must be specified to key -overwrite"));
        return Fail(MvString(extract));
    }
    if (!IsGiven(m_newKey.time))
    {
        Fail(MvString("key -overwrite requires -time to be specified."));
        return Fail(MvString(extract));
    }
    if (!IsGiven(m_newKey.value))
    {
        Fail(MvString("key -overwrite requires -value to be specified."));
        return Fail(MvString(extract));
    }
    m_newKey.slopeIn = FloatArg(args, "-slopeIn");
    m_newKey.slopeOut = FloatArg(args, "-slopeOut");
    // The tolerance for finding keys to replace. With -time 10 and no -epsilon, the search gets
    // time 10 and tolerance 0.5.
    m_epsilon = GivenOr(FloatArg(args, "-epsilon"), 0.5f);
    // The order matters: the selection is saved before Redo clears it, and values can be read only
    // once the matching keys are known. A failure at any step ends the command before a key has
    // changed.
    if (!CaptureSelection() ||
        !MvSessionProxy::GetKeysNearTime(m_curve, m_newKey.time, m_epsilon, m_matchedCurves, m_matchedKeys) ||
        !MvSessionProxy::GetKeyValues(m_matchedCurves, m_matchedKeys, m_cached.times, m_cached.values,
                                      m_cached.slopesIn, m_cached.slopesOut, m_cached.flags))
        return Fail(MvString("Could not cache the current state for key -overwrite"));
    // GetKeyValues fills the other five arrays but not the curves. Without this line the parallel
    // arrays would not line up when Undo inserts the cached keys.
    m_cached.curves = m_matchedCurves;
    // Kept apart from m_pivotKey, which Redo uses for the index of the inserted key.
    MvSessionProxy::GetPivotKey(m_savedPivotCurve, m_savedPivotKey);
    return Redo();
}

// Runs straight from Execute as well as after an undo, so it may use nothing but members. A
// command whose mode was never set fails.
MvCommandResult MvKeyCommand::Redo()
{
    switch (m_mode)
    {
    case Mode::ClearSelection:
        return Result(MvSessionProxy::ClearKeySelection());
    case Mode::Select:
        if (m_singleKey)
        {
            MvArray<int32_t> curves;
            MvArray<int32_t> keys;
            curves.PushBack(m_curve);
            keys.PushBack(m_key);
            return Result(MvSessionProxy::SetSelectedKeys(curves, keys));
        }
        return Result(MvSessionProxy::SelectKeysInRegion(m_minTime, m_maxTime, m_minValue, m_maxValue, m_toggle));
    case Mode::CurveInsert:
    {
        // A negative result means that no key sits at that time and a new one is inserted;
        // otherwise the key found is changed in place.
        const int32_t found = MvSessionProxy::FindKeyAtTime(m_curve, m_newKey.time);
        // Slopes count only as a pair. With -slopeIn 2 and no -slopeOut, the insert below gets 0
        // for both and true as its last argument.
        const bool slopesGiven = IsGiven(m_newKey.slopeIn) && IsGiven(m_newKey.slopeOut);
        // Decided afresh on each run, because Undo reads it to choose between removing a key and
        // restoring one.
        m_replaced = found >= 0;
        if (!m_replaced)
            return Result(MvSessionProxy::InsertKey(m_curve, m_newKey.time, m_newKey.value,
                                                    slopesGiven ? m_newKey.slopeIn : 0.0f,
                                                    slopesGiven ? m_newKey.slopeOut : 0.0f, m_pivotKey, false,
                                                    !slopesGiven));
        // Undo needs this index in either case: it edits the key found here, or removes the one
        // inserted above.
        m_pivotKey = found;
        if (!MvSessionProxy::GetKey(m_curve, found, m_previousKey.time, m_previousKey.value, m_previousKey.slopeIn,
                                    m_previousKey.slopeOut))
            return MvCommandResult::Failure;
        // The key found keeps its own time.
        return Result(MvSessionProxy::EditKey(m_curve, m_pivotKey, m_previousKey.time, m_newKey.value,
                                              slopesGiven ? m_newKey.slopeIn : 0.0f,
                                              slopesGiven ? m_newKey.slopeOut : 0.0f));
    }
    case Mode::DefaultInsert:
    case Mode::CursorInsert:
        // The two modes differ just in the value: a real one for -default, the marker for -cursor.
        return Result(MvSessionProxy::InsertKeyOnSelectedCurves(m_newKey.time, m_newKey.value));
    case Mode::RemoveSelection:
        return Result(MvSessionProxy::RemoveSelectedKeys());
    case Mode::RemoveIndex:
        return Result(MvSessionProxy::RemoveKey(m_curve, m_key));
    case Mode::Transform:
        return RedoMove();
    case Mode::SetPivot:
        return Result(MvSessionProxy::SetPivotKey(m_curve, m_key));
    case Mode::Edit:
        return Result(MvSessionProxy::EditKey(m_curve, m_key, m_newKey.time, m_newKey.value, m_newKey.slopeIn,
                                              m_newKey.slopeOut));
    case Mode::Overwrite:
        return Result(RedoOverwrite());
    case Mode::None:
        break;
    }
    return MvCommandResult::Failure;
}

MvCommandResult MvKeyCommand::RedoMove()
{
    if (m_appliedByCaller)
    {
        // The caller has moved the keys already; later redos move them.
        m_appliedByCaller = false;
        // Clearing the flag first limits this shortcut to the first run. Moving here as well would
        // apply the offset twice: a key dragged from 10 to 15 would land on 20.
        return MvCommandResult::Success;
    }
    if (m_slopeTransform)
        return Result(MvSessionProxy::SetSelectedKeysSlope(m_newKey.slopeIn));
    // Puts back the recorded result rather than adding the offset again, so a redo gives the same
    // numbers as the first move.
    if (m_movedKnown)
        return Result(PutKeys(m_afterMove));
    const bool moved = MvSessionProxy::MoveSelectedKeys(m_timeOffset, m_valueOffset);
    // Records where the keys ended up, for later redos. If the move or the listing fails, the flag
    // stays false and the next redo moves by offset again.
    m_movedKnown = m_exactMove && moved && ListSelectedKeys(m_afterMove);
    return Result(moved);
}

bool MvKeyCommand::RedoOverwrite()
{
    const bool held = MvSessionProxy::GetNoRefreshMessages();
    MvSessionProxy::SetNoRefreshMessages(true);
    MvSessionProxy::ClearKeySelection();
    // These indexes date from before the first run, so a redo relies on Undo having returned the
    // keys to their old positions. The removal also has to precede the insertion, since a new key
    // could shift the indexes.
    const bool removed = MvSessionProxy::RemoveKeys(m_matchedCurves, m_matchedKeys);
    const bool slopesGiven = IsGiven(m_newKey.slopeIn) && IsGiven(m_newKey.slopeOut);
    // The new key's index has to arrive in m_pivotKey, because UndoOverwrite removes the key by
    // it.
    const bool inserted = MvSessionProxy::InsertKey(m_curve, m_newKey.time, m_newKey.value,
                                                    slopesGiven ? m_newKey.slopeIn : 0.0f,
                                                    slopesGiven ? m_newKey.slopeOut : 0.0f, m_pivotKey, false,
                                                    !slopesGiven);
    MvSessionProxy::SetNoRefreshMessages(held);
    MvSessionProxy::Refresh();
    return removed && inserted;
}

bool MvKeyCommand::UndoOverwrite()
{
    const bool held = MvSessionProxy::GetNoRefreshMessages();
    MvSessionProxy::SetNoRefreshMessages(true);
    // Taken out before the cached keys return, because inserting those first could leave
    // m_pivotKey pointing at a different key.
    const bool removed = MvSessionProxy::RemoveKey(m_curve, m_pivotKey);
    const bool inserted = InsertCachedKeys();
    // The saved indexes describe the curves as they were, so they fit again only after the two
    // steps above.
    bool selected = MvSessionProxy::SetSelectedKeys(m_savedCurves, m_savedKeys);
    // Follows the selection, because selecting keys can itself choose a pivot and would override
    // one set earlier. Skipped when there was no pivot.
    if (selected && m_savedPivotCurve >= 0)
        selected = MvSessionProxy::SetPivotKey(m_savedPivotCurve, m_savedPivotKey);
    MvSessionProxy::SetNoRefreshMessages(held);
    MvSessionProxy::Refresh();
    return removed && inserted && selected;
}

MvCommandResult MvKeyCommand::Undo()
{
    switch (m_mode)
    {
    case Mode::ClearSelection:
    case Mode::Select:
        // Restores the exact list of keys rather than reversing the region, so a toggled or
        // cleared selection comes back the same way.
        return Result(MvSessionProxy::SetSelectedKeys(m_savedCurves, m_savedKeys));
    case Mode::CurveInsert:
        // Follows the branch that the last Redo took.
        if (!m_replaced)
            return Result(MvSessionProxy::RemoveKey(m_curve, m_pivotKey));
        return Result(MvSessionProxy::EditKey(m_curve, m_pivotKey, m_previousKey.time, m_previousKey.value,
                                              m_previousKey.slopeIn, m_previousKey.slopeOut));
    case Mode::DefaultInsert:
    case Mode::CursorInsert:
    {
        // The inserted keys are the selected ones.
        const bool removed = MvSessionProxy::RemoveSelectedKeys();
        // The selection call stands left of the && so that it runs even when the removal failed.
        return Result(MvSessionProxy::SetSelectedKeys(m_savedCurves, m_savedKeys) && removed);
    }
    case Mode::RemoveSelection:
        return Result(InsertCachedKeys());
    case Mode::RemoveIndex:
    {
        // The new index is not kept: a later redo removes by m_key again, which relies on the key
        // returning to its old position.
        int32_t key = -1;
        return Result(MvSessionProxy::InsertKey(m_curve, m_previousKey.time, m_previousKey.value,
                                                m_previousKey.slopeIn, m_previousKey.slopeOut, key, false, false));
    }
    case Mode::Transform:
        if (m_slopeTransform)
        {
            const bool removed = MvSessionProxy::RemoveSelectedKeys();
            // One slope was written to all the selected keys, so their separate old slopes survive
            // only in the cache; the keys are therefore replaced, not edited back.
            return Result(InsertCachedKeys() && removed);
        }
        // Moving back by the offset would round the keys a hair off.
        if (m_exactMove)
            return Result(PutKeys(m_beforeMove));
        // The fallback when no exact list exists. A move by time 5 with no value offset is undone
        // with time -5 and the value still marked as not given.
        return Result(MvSessionProxy::MoveSelectedKeys(Negated(m_timeOffset), Negated(m_valueOffset)));
    case Mode::SetPivot:
        // A negative curve means that no pivot existed before the command, so there is no index to
        // return to.
        if (m_pivotCurve >= 0)
            return Result(MvSessionProxy::SetPivotKey(m_pivotCurve, m_pivotKey));
        {
            // There was no pivot: the earliest selected key becomes it.
            MvArray<int32_t> curves;
            MvArray<int32_t> keys;
            return Result(MvSessionProxy::GetSelectedKeys(curves, keys) && MvSessionProxy::SetSelectedKeys(curves, keys));
        }
    case Mode::Edit:
        return Result(MvSessionProxy::EditKey(m_curve, m_key, m_previousKey.time, m_previousKey.value,
                                              m_previousKey.slopeIn, m_previousKey.slopeOut));
    case Mode::Overwrite:
        return Result(UndoOverwrite());
    case Mode::None:
        break;
    }
    return MvCommandResult::Failure;
}

MV_NAMESPACE_END
