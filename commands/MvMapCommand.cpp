/*
 * Turns the flags of one map command into a mode plus the old and new values it needs, then
 * applies them to the session's phoneme mapping. The Execute functions check their arguments,
 * capture the state about to be lost and finish through Redo, so a first run and a later redo take
 * the same path. Redo and Undo both go through Apply, which holds both directions of each mode,
 * and Broadcast closes the change hold they open. The -syncall path bypasses all of this: it
 * visits every animation of the actor, adjusts its curves to the mapping and then restores the
 * selection.
 */
#include "commands/MvMapCommand.h"

#include "commands/MvMappingCurveChanges.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvPhonWordList.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyPhonemeList.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvMapCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

struct TypeName
{
    const char* text;
    int32_t type;
};

constexpr TypeName kTypeNames[] = {
    {"basic", PTT_Basic},
    {"jaw", PTT_JawOnly},
    {"tongue", PTT_TongueOnly},
};

// Leaves type untouched when no name matches, so a caller may preset a default but must still
// check the result before using it.
bool ParseType(const MvString& text, int32_t& type)
{
    for (const TypeName& name : kTypeNames)
        if (text == name.text)
        {
            type = name.type;
            return true;
        }
    return false;
}

MvCommandResult Result(bool ok)
{
    return ok ? MvCommandResult::Success : MvCommandResult::Failure;
}

void Info(const MvString& text)
{
    MvVM::PrintInfo(text, false);
}

// The list comes from the session, not from anim, which is why SyncAnimation selects the animation
// before it gets here. Without a session or a list nothing is announced.
void AnnouncePhonemeListChanged(MvAnim* anim)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    MvPhonWordList list;
    if (session && MvSessionProxy::GetPhonemeList(list))
        session->OnAnimPhonemeListChanged(nullptr, anim, &list);
}

// Brings one animation's curves in line with the mapping. It changes the session's selection and
// leaves it changed; MvSyncAllAnimationsToMapping saves the selection before the first call and
// restores it after the last.
void SyncAnimation(const MvName& group, const MvName& name)
{
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetAnim(group, name, anim) || !MvAnimNeedsMappingSync(anim))
        return;
    MvString line("Syncing animation ");
    line += group.GetAsCstr();
    line += "/";
    line += name.GetAsCstr();
    line += " to mapping...";
    Info(line);
    MvSessionProxy::SetSelectedAnimGroup(group);
    MvSessionProxy::SetSelectedAnim(name);

    MvPhonemeMap map;
    MvArray<MvName> add;
    MvArray<MvName> remove;
    // Both lists are complete before the first curve is touched, so the loops below walk their own
    // names and not the curve array they change. If the mapping cannot be read, both stay empty
    // and no curve is added or removed.
    if (MvSessionProxy::GetPhonemeMap(map))
        MvCollectMappingCurveChanges(*anim, map, add, remove);
    for (const MvName& curve : add)
    {
        Info(MvString("Adding curve ") + curve.GetAsCstr());
        // The new curve carries a name and no keys. Marking it as owned by analysis matters later:
        // only owned curves qualify for removal, so a sync after the target has left the mapping
        // can take this curve out again.
        MvAnimCurve empty;
        empty.SetName(curve);
        MvSessionProxy::AddAnimCurve(group, name, empty, -1);
        MvSessionProxy::SetAnimCurveOwner(group, name, curve, true);
    }
    for (const MvName& curve : remove)
    {
        Info(MvString("Removing curve ") + curve.GetAsCstr());
        int32_t index = -1;
        MvSessionProxy::RemoveAnimCurve(group, name, curve, index);
    }
    // Sent after all additions and removals, so that listeners look at the finished set of curves.
    AnnouncePhonemeListChanged(anim);
}

// Why a mapping edit cannot name this phoneme or track; empty when it can.
MvString MappingProblem(const MvString* symbol, const MvName* track)
{
    if (!MvSessionProxy::GetSession() || !MvSessionProxy::GetSession()->GetPhonemeMap())
        return MvString("There is no phoneme mapping to edit: no actor is open.");
    MvPhoneme phoneme;
    if (symbol && !MvSessionProxy::FindPhonemeBySymbol(*symbol, phoneme))
        return MvString("\"") + MvPrintableCommandLineValue(*symbol) +
               "\" is not a phoneme of the phonetic alphabet in use.";
    if (track && !MvSessionProxy::IsPhonemeMappingTarget(*track))
        return MvString("The mapping has no track \"") + MvPrintableCommandLineValue(track->GetAsString()) + "\".";
    return MvString();
}

}  // namespace

// Runs SyncAnimation on each animation in turn and puts the user's selection back afterwards.
// Fails only when no actor is loaded; an actor without animations is a success.
MvCommandResult MvSyncAllAnimationsToMapping()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor)
        return Fail(MvString("No actor loaded for map -syncall!"));

    // The selection is kept as names, not pointers, because the sync selects other animations and
    // adds and removes curves before these are used again.
    MvString selectedGroup;
    MvString selectedAnim;
    MvArray<MvName> selectedCurves;
    MvSessionProxy::GetSelectedAnimGroup(selectedGroup);
    MvSessionProxy::GetSelectedAnim(selectedAnim);
    MvSessionProxy::GetSelectedAnimCurves(selectedCurves);
    if (!selectedAnim.IsEmpty())
        MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>());

    // Names first: selecting each animation in turn must not walk the trees
    // it changes.
    struct AnimName
    {
        MvName group;
        MvName anim;
    };
    // Group and animation name are stored together, since SyncAnimation needs both to find the
    // animation again.
    MvArray<AnimName> anims;
    for (uint32_t g = 0; g < actor->GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor->GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
            anims.PushBack({group.GetName(), it.GetValue()->GetName()});
    }
    for (const AnimName& name : anims)
        SyncAnimation(name.group, name.anim);

    // With no group selected beforehand, the selection the sync left behind is cleared. Otherwise
    // the group goes first, and the animation is selected only if the group could be.
    if (selectedGroup.IsEmpty())
        MvSessionProxy::ClearAnimSelection();
    else if (MvSessionProxy::SetSelectedAnimGroup(MvName(selectedGroup)))
        MvSessionProxy::SetSelectedAnim(MvName(selectedAnim));
    // Curves the sync removed are dropped from the restored selection. If curves A and B were
    // selected and B was removed, only A is selected again.
    if (MvAnim* anim = MvSessionProxy::GetCurrentAnim())
    {
        MvArray<MvName> kept;
        for (const MvName& curve : selectedCurves)
            if (anim->FindAnimCurve(curve) >= 0)
                kept.PushBack(curve);
        MvSessionProxy::SetSelectedAnimCurves(kept);
    }
    return MvCommandResult::Success;
}

// Undoable by default; Execute withdraws this for -syncall alone.
MvMapCommand::MvMapCommand() { m_undoable = true; }

MvCommandSyntax MvMapCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Edits the phoneme mapping."));
    syntax.AddArg(Arg("-d", "-default", MvCommandArgFlag, "creates the default mapping"));
    syntax.AddArg(Arg("-c", "-create", MvCommandArgFlag,
                      "puts the command into create track mode (specify -track and -type)"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag,
                      "puts the command into remove mode; used in conjunction with -track to remove the track "
                      "completely or with -phoneme to clear the values from a phoneme"));
    syntax.AddArg(Arg("-e", "-edit", MvCommandArgFlag,
                      "puts the command into track type edit mode (specify -track and -type)"));
    syntax.AddArg(Arg("-s", "-set", MvCommandArgFlag,
                      "maps a phoneme to a track (specify -phoneme, -track, and -value)"));
    syntax.AddArg(Arg("-n", "-norefresh", MvCommandArgFlag, "", true));
    syntax.AddArg(Arg("-t", "-track", MvCommandArgString,
                      "the track to operate on; used in set, remove, create, and edit modes"));
    syntax.AddArg(Arg("-p", "-phoneme", MvCommandArgString,
                      "the phoneme to operate on; used in set and remove modes"));
    syntax.AddArg(Arg("-v", "-value", MvCommandArgFloat,
                      "the value to assign to the phoneme/track pair; used in set mode"));
    syntax.AddArg(Arg("-tp", "-type", MvCommandArgString,
                      "specifies the type of track (basic, jaw, tongue); used in conjunction with -create and -edit"));
    syntax.AddArg(Arg("-sa", "-syncall", MvCommandArgFlag,
                      "syncs all animations in the actor to the current mapping (not undoable)"));
    return syntax;
}

// The mode flags are tested in a fixed order and the first one present decides, so a line with
// both -create and -set creates a track and ignores the -set. A line with no mode flag fails.
MvCommandResult MvMapCommand::Execute(const MvCommandArgList& args)
{
    if (args.HasArg(MvString("-syncall")))
    {
        // Both flags are set before the sync starts, so they hold whatever result it returns.
        m_undoable = false;
        m_flushesUndo = true;
        return MvSyncAllAnimationsToMapping();
    }
    // Read before the modes are told apart because each of them may end in Redo, where Broadcast
    // uses the flag up.
    m_noRefresh = args.HasArg(MvString("-norefresh"));
    if (args.HasArg(MvString("-default")))
    {
        // The whole mapping is saved, as the default mapping replaces all of it. This has to
        // happen before Redo, or undo would bring back the default.
        if (!MvSessionProxy::GetPhonemeMap(m_savedMapping))
            return Fail(MvString("Could not cache phoneme mapping."));
        m_mode = Mode::Default;
        return Redo();
    }
    if (args.HasArg(MvString("-create")))
        return ExecuteCreate(args);
    if (args.HasArg(MvString("-remove")))
        return ExecuteRemove(args);
    if (args.HasArg(MvString("-set")))
        return ExecuteSet(args);
    if (args.HasArg(MvString("-edit")))
        return ExecuteEdit(args);
    return MvCommandResult::Failure;
}

// Needs -track; -type is optional and falls back to basic. Nothing is saved for undo, because
// undoing a creation only removes the target again.
MvCommandResult MvMapCommand::ExecuteCreate(const MvCommandArgList& args)
{
    MvString track;
    if (!GetRequiredString(args, "-track", track))
        return Fail(MvString("Only -track may be specified with -create"));
    // Set before parsing so that a missing -type yields a basic track. A -type that is present but
    // unknown is an error and does not fall back.
    m_newType = PTT_Basic;
    MvString type;
    if (args.GetString(MvString("-type"), type) && !ParseType(type, m_newType))
        return Fail(MvString("-type must be one of \"[basic,jaw,tongue]\" if specified to map -create"));
    m_track = MvName(track);
    // A second target of the same name would be a duplicate column, and
    // undoing its creation would take the first one's values with it.
    if (MvSessionProxy::IsPhonemeMappingTarget(m_track))
    {
        MvString text("The mapping already has the track \"");
        text += MvPrintableCommandLineValue(track);
        text += "\"; use -edit to change its type.";
        return Fail(text);
    }
    m_mode = Mode::CreateTarget;
    return Redo();
}

// Clears one phoneme's row or removes one track's column. When both -phoneme and -track are given,
// -phoneme wins and the track is ignored.
MvCommandResult MvMapCommand::ExecuteRemove(const MvCommandArgList& args)
{
    MvString track;
    if (GetRequiredString(args, "-phoneme", m_phoneme))
    {
        m_mode = Mode::ClearPhoneme;
        MvArray<MvName> targets;
        if (const MvString problem = MappingProblem(&m_phoneme, nullptr); !problem.IsEmpty())
            return Fail(problem);
        // Saves the phoneme's row: one amount for each target, at matching indices. Undo pairs the
        // names and amounts by index, so the two arrays must stay the same length and order.
        if (!MvSessionProxy::GetPhonemeMappingRow(m_phoneme, targets, m_savedValues))
            return MvCommandResult::Failure;
        // The member array is shared with track removal, where it holds phoneme symbols, so target
        // names are converted to strings here.
        m_savedNames.Clear();
        for (const MvName& target : targets)
            m_savedNames.PushBack(target.GetAsString());
        return Redo();
    }
    if (GetRequiredString(args, "-track", track))
    {
        m_mode = Mode::RemoveTarget;
        m_track = MvName(track);
        if (const MvString problem = MappingProblem(nullptr, &m_track); !problem.IsEmpty())
            return Fail(problem);
        // Saves the column and the type before the target goes, since removing it discards both.
        // If either cannot be read, the command fails with the mapping unchanged.
        if (!MvSessionProxy::GetPhonemeMappingColumn(m_track, m_savedNames, m_savedValues) ||
            !MvSessionProxy::GetPhonemeMappingTargetType(m_track, m_previousType))
            return MvCommandResult::Failure;
        return Redo();
    }
    return Fail(MvString("Only -phoneme or -track may be specified with -remove"));
}

// All three of -phoneme, -track and -value are required. The amount now in the mapping is read
// before Redo overwrites it, and a failed read ends the command without a change.
MvCommandResult MvMapCommand::ExecuteSet(const MvCommandArgList& args)
{
    MvString track;
    if (!GetRequiredString(args, "-phoneme", m_phoneme) || !GetRequiredString(args, "-track", track) ||
        !args.GetFloat(MvString("-value"), m_value))
        return Fail(MvString("Must specify -phoneme and -track and -value with -set"));
    m_mode = Mode::SetValue;
    m_track = MvName(track);
    if (const MvString problem = MappingProblem(&m_phoneme, nullptr); !problem.IsEmpty())
        return Fail(problem);
    if (!MvSessionProxy::GetPhonemeMappingAmount(m_phoneme, m_track, m_previousValue))
        return MvCommandResult::Failure;
    return Redo();
}

// Both -track and -type are required, with no default type as in -create. The type text is lowered
// first, so \"Jaw\" is accepted as jaw.
MvCommandResult MvMapCommand::ExecuteEdit(const MvCommandArgList& args)
{
    MvString track;
    if (!GetRequiredString(args, "-track", track))
        return Fail(MvString("-track \"trackName\" must be specified to map -edit"));
    MvString type;
    const MvString typeMessage("-type \"[basic,jaw,tongue]\" must be specified to map -edit");
    if (!GetRequiredString(args, "-type", type) || !ParseType(type.ToLower(), m_newType))
        return Fail(typeMessage);
    m_track = MvName(track);
    if (!MvSessionProxy::GetPhonemeMappingTargetType(m_track, m_previousType))
        MvVM::PrintError(MvString("Could not cache target type in map -edit"), true);
    m_mode = Mode::EditType;
    return Redo();
}

// Carries out the current mode forwards, or backwards when undo is true, using only values the
// Execute functions stored. It sends no broadcast itself; holding and releasing are left to Redo
// and Undo.
bool MvMapCommand::Apply(bool undo)
{
    switch (m_mode)
    {
    case Mode::Default:
        return undo ? MvSessionProxy::SetPhonemeMap(m_savedMapping) : MvSessionProxy::MakeDefaultPhonemeMapping();
    case Mode::CreateTarget:
        if (undo)
            return MvSessionProxy::RemovePhonemeMappingTarget(m_track);
        // The type can only be set on a target that exists, so it is skipped when adding fails.
        return MvSessionProxy::AddPhonemeMappingTarget(m_track) &&
               MvSessionProxy::SetPhonemeMappingTargetType(m_track, m_newType);
    case Mode::RemoveTarget:
    {
        if (!undo)
            return MvSessionProxy::RemovePhonemeMappingTarget(m_track);
        // The target has to be back before the loop below can write its amounts. It returns with
        // its old type and then gets one saved amount for each phoneme symbol.
        const bool ok = MvSessionProxy::AddPhonemeMappingTarget(m_track) &&
                        MvSessionProxy::SetPhonemeMappingTargetType(m_track, m_previousType);
        for (uint32_t i = 0; i < m_savedNames.Length(); ++i)
            MvSessionProxy::SetPhonemeMappingAmount(m_savedNames[i], m_track, m_savedValues[i]);
        return ok;
    }
    case Mode::SetValue:
        // With a previous amount of 0.25 and a -value of 0.8, redo writes 0.8 and undo writes
        // 0.25.
        return MvSessionProxy::SetPhonemeMappingAmount(m_phoneme, m_track, undo ? m_previousValue : m_value);
    case Mode::ClearPhoneme:
        if (!undo)
            return MvSessionProxy::RemovePhonemeFromMapping(m_phoneme);
        // Clearing a phoneme leaves the targets in place, so undo only has to write the saved
        // amounts back into the row.
        for (uint32_t i = 0; i < m_savedNames.Length(); ++i)
            MvSessionProxy::SetPhonemeMappingAmount(m_phoneme, MvName(m_savedNames[i]), m_savedValues[i]);
        return true;
    case Mode::EditType:
        return MvSessionProxy::SetPhonemeMappingTargetType(m_track, undo ? m_previousType : m_newType);
    // Reached when no Execute function has chosen a mode; it falls through to the error below.
    case Mode::None:
        break;
    }
    MvVM::PrintError(MvString("Unknown command mode"), true);
    return false;
}

// Ends the hold that Redo and Undo open: one mapping broadcast, or none on
// the first application of -norefresh.
MvCommandResult MvMapCommand::Broadcast(bool ok)
{
    if (m_noRefresh)
    {
        // Reset after one use: with -norefresh the first Redo cancels its hold silently, while the
        // Undo that follows releases its own and is broadcast.
        m_noRefresh = false;
        MvSessionProxy::CancelPhonemeMappingChangedHold();
    }
    else
        MvSessionProxy::ReleasePhonemeMappingChanged();
    return Result(ok);
}

// Also performs the first application, called from the Execute functions. Apply may make many
// single changes, such as one for each saved amount, and the hold gathers them into one notice.
// Each hold must be followed by Broadcast, which either releases or cancels it. A type edit is one
// call and takes no hold.
MvCommandResult MvMapCommand::Redo()
{
    if (m_mode == Mode::EditType)
        return Result(Apply(false));
    MvSessionProxy::HoldPhonemeMappingChanged();
    return Broadcast(Apply(false));
}

// Mirrors Redo, with the same exception for type edits. It relies on the values saved by Execute,
// which neither direction changes, so undo and redo can alternate any number of times.
MvCommandResult MvMapCommand::Undo()
{
    if (m_mode == Mode::EditType)
        return Result(Apply(true));
    MvSessionProxy::HoldPhonemeMappingChanged();
    return Broadcast(Apply(true));
}

MV_NAMESPACE_END
