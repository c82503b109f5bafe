/*
 * Adds, removes, renames, copies, pastes and re-owns curves of an animation in the session.
 * Execute settles on one mode, stores names and the state Undo will need, then calls Redo, which
 * does the edit; Undo reverses it from the stored members. Curves have to be saved before Redo
 * runs, since the edit removes or replaces them. Their indices are learned during Redo, as removal
 * reports them, and Undo puts curves back at those indices. The copy buffer is held by the
 * session, so a copy and a later paste meet there and not in this class.
 */
#include "commands/MvCurveCommand.h"

#include <algorithm>
#include <vector>

#include "runtime/animation/MvAnim.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyKeySelection.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCurveCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The three spellings of each owner the curve list and scripts use.
bool ParseOwner(const MvString& text, bool& ownedByAnalysis)
{
    // Mixed spellings such as uSER are refused. On false the out value is left untouched.
    for (const char* user : {"user", "USER", "User"})
        if (text == user)
        {
            ownedByAnalysis = false;
            return true;
        }
    for (const char* analysis : {"analysis", "ANALYSIS", "Analysis"})
        if (text == analysis)
        {
            ownedByAnalysis = true;
            return true;
        }
    return false;
}

// The pointer is handed on only when the lookup reports success. Callers that need the curve
// beyond the next edit take a copy first.
MvAnimCurve* FindCurve(const MvString& group, const MvString& anim, const MvString& name)
{
    MvAnimCurve* curve = nullptr;
    return MvSessionProxy::GetAnimCurve(MvName(group), MvName(anim), MvName(name), curve) ? curve : nullptr;
}

MvCommandResult Result(bool ok)
{
    return ok ? MvCommandResult::Success : MvCommandResult::Failure;
}

}  // namespace

MvCurveCommand::MvCurveCommand() { m_undoable = true; }

MvCommandSyntax MvCurveCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates animation curves."));
    syntax.AddArg(Arg("-an", "-anim", MvCommandArgString,
                      "the animation the curve resides in; required in all modes except copy and paste"));
    syntax.AddArg(Arg("-gr", "-group", MvCommandArgString,
                      "the animation group containing the animation which contains the curve; required in all modes "
                      "except copy and paste"));
    syntax.AddArg(Arg("-a", "-add", MvCommandArgFlag, "puts the command into add mode"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag, "puts the command into remove mode"));
    syntax.AddArg(Arg("-cp", "-copy", MvCommandArgFlag,
                      "copies the currently selected curves and stores them in a copy buffer (this buffer is not "
                      "shared across multiple instances of Movara Studio)"));
    syntax.AddArg(Arg("-p", "-paste", MvCommandArgFlag,
                      "pastes the curves contained in the copy buffer into the currently selected animation"));
    syntax.AddArg(Arg("-ic", "-immediatecopy", MvCommandArgFlag, "copies curves from one animation directly to another"));
    syntax.AddArg(Arg("-e", "-edit", MvCommandArgFlag, "puts the command into edit mode"));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString,
                      "the name of the curve; required in all modes except copy and paste"));
    syntax.AddArg(Arg("-o", "-owner", MvCommandArgString,
                      "the owner of the curve (can be user or analysis); used in conjunction with -add or -edit"));
    syntax.AddArg(Arg("-rn", "-rename", MvCommandArgFlag, "puts the command into rename mode"));
    syntax.AddArg(Arg("-nn", "-newname", MvCommandArgString,
                      "the new name of the curve; used in conjunction with -rename"));
    syntax.AddArg(Arg("-san", "-sourceanim", MvCommandArgString,
                      "the name of the source animation for an immediate copy operation; used only in conjunction "
                      "with -immediatecopy"));
    syntax.AddArg(Arg("-sgr", "-sourcegroup", MvCommandArgString,
                      "the name of the animation group containing the source animation for an immediate copy "
                      "operation; used only in conjunction with -immediatecopy"));
    syntax.AddArg(Arg("-sn", "-sourcename", MvCommandArgString,
                      "the name of the source curve for an immediate copy operation; used only in conjunction with "
                      "-immediatecopy"));
    return syntax;
}

MvCommandResult MvCurveCommand::Execute(const MvCommandArgList& args)
{
    // Copy and paste take group and animation from the session's selection, and their curves from
    // there or from the buffer, so they skip the three name checks.
    const bool copyOrPaste = args.HasArg(MvString("-copy")) || args.HasArg(MvString("-paste"));
    if (!copyOrPaste)
    {
        if (!GetRequiredString(args, "-group", m_group))
            return Fail(MvString("Must specify -group \"group name\""));
        if (!GetRequiredString(args, "-anim", m_anim))
            return Fail(MvString("Must specify -anim \"animation name\""));
        if (!GetRequiredString(args, "-name", m_name))
            return Fail(MvString("Must specify -name \"curve name\""));
    }

    struct ModeFlag
    {
        const char* name;
        Mode mode;
    };
    // The first match in this order decides: -add together with -remove adds. -edit has no entry,
    // since it only carries an owner change and can accompany another mode.
    static const ModeFlag kModes[] = {
        {"-add", Mode::Add},         {"-rename", Mode::Rename}, {"-remove", Mode::Remove},
        {"-copy", Mode::Copy},       {"-paste", Mode::Paste},   {"-immediatecopy", Mode::ImmediateCopy},
    };
    for (const ModeFlag& flag : kModes)
        if (args.HasArg(MvString(flag.name)))
        {
            m_mode = flag.mode;
            break;
        }

    switch (m_mode)
    {
    case Mode::Rename:
        if (!GetRequiredString(args, "-newname", m_newName))
            return Fail(MvString("Must specify -newname \"new curve name\""));
        break;
    case Mode::Remove:
    {
        // A missing curve is no error here: nothing is saved, and Redo warns and skips it.
        const MvAnimCurve* curve = FindCurve(m_group, m_anim, m_name);
        if (!MvSessionProxy::GetSelectedAnimCurves(m_savedCurveSelection))
            return Fail(MvString("Could not cache selected curves."));
        if (curve)
        {
            m_savedCurve = MvCopyCurveWithoutUserData(*curve);
            m_hasSavedCurve = true;
        }
        // IsCurveSelected searches m_savedCurveSelection, so the selection must have been fetched
        // above. The selected keys are saved only if the curve that goes away is among the
        // selected ones.
        if (IsCurveSelected(MvName(m_name)))
            CaptureKeySelection();
        break;
    }
    case Mode::Copy:
    {
        const MvCommandResult copied = ExecuteCopy();
        if (copied != MvCommandResult::Success)
            return copied;
        break;
    }
    case Mode::Paste:
    {
        // The target is fixed now, so that Redo and Undo keep working on this animation after the
        // user selects another.
        MvSessionProxy::GetSelectedAnimGroup(m_group);
        MvSessionProxy::GetSelectedAnim(m_anim);
        MvSessionProxy::GetSelectedAnimCurves(m_savedCurveSelection);
        MvArray<MvAnimCurve> buffer;
        MvSessionProxy::GetCurveCopyBuffer(buffer);
        bool replacesSelected = false;
        // Sorts out which buffered curves will overwrite one of the same name: those are copied
        // for Undo, the others need only their name to be removed again.
        for (const MvAnimCurve& buffered : buffer)
        {
            m_pastedNames.PushBack(buffered.GetName());
            if (const MvAnimCurve* existing = FindCurve(m_group, m_anim, buffered.GetNameAsString()))
            {
                m_replacedCurves.PushBack(MvCopyCurveWithoutUserData(*existing));
                replacesSelected = replacesSelected || IsCurveSelected(buffered.GetName());
            }
        }
        if (replacesSelected)
            CaptureKeySelection();
        break;
    }
    case Mode::ImmediateCopy:
    {
        if (!args.GetString(MvString("-sourcegroup"), m_sourceGroup))
            return Fail(MvString("Must specify -sourcegroup \"group name\""));
        if (!args.GetString(MvString("-sourceanim"), m_sourceAnim))
            return Fail(MvString("Must specify -sourceanim \"animation name\""));
        if (!args.GetString(MvString("-sourcename"), m_sourceName))
            return Fail(MvString("Must specify -sourcename \"curve name\""));
        // Checked now for a clear message; RedoImmediateCopy looks the source up again, because it
        // may be gone by a later redo.
        if (!FindCurve(m_sourceGroup, m_sourceAnim, m_sourceName))
            return Fail(MvString("The specified source curve does not exist."));
        // The copy keeps the source's name: with another target name Undo
        // could not find it, and the target curve would be lost.
        if (!(m_sourceName == m_name))
            return Fail(MvString("-sourcename and -name must be the same for -immediatecopy."));
        if (!MvSessionProxy::GetSelectedAnimCurves(m_savedCurveSelection))
            return Fail(MvString("Could not cache selected curves."));
        // Without a target curve m_hasSavedCurve is not set here, and Undo then only removes the
        // copy.
        if (const MvAnimCurve* target = FindCurve(m_group, m_anim, m_name))
        {
            m_savedCurve = MvCopyCurveWithoutUserData(*target);
            m_hasSavedCurve = true;
        }
        if (IsCurveSelected(MvName(m_name)))
            CaptureKeySelection();
        break;
    }
    default:
        break;
    }

    // An owner counts with -add, or with -edit unless -remove is given too. -edit alone passes and
    // leaves Redo nothing to do; no mode and no -edit is the error further down.
    const bool ownerApplies =
        m_mode == Mode::Add || (args.HasArg(MvString("-edit")) && !args.HasArg(MvString("-remove")));
    MvString owner;
    if (ownerApplies && args.GetString(MvString("-owner"), owner))
    {
        // The previous owner must be read before Redo sets the new one. With -add the curve may
        // not exist yet, so a failed lookup is accepted there.
        const bool known = MvSessionProxy::GetAnimCurveOwner(MvName(m_group), MvName(m_anim), MvName(m_name),
                                                             m_previousOwnedByAnalysis);
        if (!known && m_mode != Mode::Add)
            return Fail(MvString("Could not find specified group, anim or curve."));
        if (!ParseOwner(owner, m_ownedByAnalysis))
            return Fail(MvString("-owner must be either \"user\" or \"analysis\""));
        m_ownerChange = true;
        if (m_mode != Mode::Add)
        {
            // Older history may hold key edits the new owner forbids.
            m_undoable = false;
            m_flushesUndo = true;
        }
    }
    else if (!ownerApplies && m_mode == Mode::None)
        return Fail(MvString("Must specify -add, -remove, or -edit."));

    // Redo only clears this flag, when it finds nothing to add or remove, so it has to start out
    // true.
    m_applied = true;
    return Redo();
}

MvCommandResult MvCurveCommand::ExecuteCopy()
{
    MvArray<MvName> selected;
    if (!MvSessionProxy::GetSelectedAnimGroup(m_group) || !MvSessionProxy::GetSelectedAnim(m_anim) ||
        !MvSessionProxy::GetSelectedAnimCurves(selected) || m_group.IsEmpty() || m_anim.IsEmpty())
        return Fail(MvString("Could not cache selected curves."));
    m_savedCurveSelection = selected;
    MvArray<MvAnimCurve> copies;
    // A selected name that finds no curve is passed over, so the buffer can receive fewer curves
    // than were selected.
    for (const MvName& name : selected)
        if (const MvAnimCurve* curve = FindCurve(m_group, m_anim, name.GetAsString()))
            copies.PushBack(MvCopyCurveWithoutUserData(*curve));
    MvSessionProxy::SetCurveCopyBuffer(copies);
    // Only the buffer changes, so there is no edit for Undo to reverse.
    m_undoable = false;
    return MvCommandResult::Success;
}

MvString MvCurveCommand::Skipping(const char* verb) const
{
    // verb brings its own spaces on both sides: " does not contain curve " gives "Animation Walk
    // in group Default does not contain curve Blink - skipping...".
    MvString text("Animation ");
    text += m_anim;
    text += " in group ";
    text += m_group;
    text += verb;
    text += m_name;
    text += " - skipping...";
    return text;
}

bool MvCurveCommand::IsCurveSelected(const MvName& name) const
{
    return std::find(m_savedCurveSelection.begin(), m_savedCurveSelection.end(), name) != m_savedCurveSelection.end();
}

void MvCurveCommand::CaptureKeySelection()
{
    m_hasSavedKeySelection = MvSessionProxy::GetSelectedKeys(m_savedKeyCurves, m_savedKeys);
}

void MvCurveCommand::RestoreCurveSelection()
{
    // Curve selections belong to the selected animation; without one there
    // is nothing to restore.
    if (!MvSessionProxy::GetCurrentAnim())
        return;
    // Must run after the missing curves are back, since the saved selection refers to them by
    // name.
    MvSessionProxy::SetSelectedAnimCurves(m_savedCurveSelection);
    if (m_hasSavedKeySelection)
        MvSessionProxy::SetSelectedKeys(m_savedKeyCurves, m_savedKeys);
}

bool MvCurveCommand::IsSameCurveCopy() const
{
    return m_sourceGroup == m_group && m_sourceAnim == m_anim && m_sourceName == m_name;
}

MvCommandResult MvCurveCommand::Redo()
{
    const MvName group(m_group);
    const MvName anim(m_anim);
    const MvName name(m_name);
    switch (m_mode)
    {
    case Mode::Remove:
        // RemoveAnimCurve reports the curve's index in m_savedPosition, where Undo inserts it
        // again. A missing curve gives a warning but still counts as Success.
        if (FindCurve(m_group, m_anim, m_name))
            return Result(MvSessionProxy::RemoveAnimCurve(group, anim, name, m_savedPosition));
        m_applied = false;
        Warn(Skipping(" does not contain curve "));
        return MvCommandResult::Success;
    case Mode::Paste:
        return RedoPaste();
    case Mode::ImmediateCopy:
        return RedoImmediateCopy();
    default:
        break;
    }
    bool ok = true;
    if (m_mode == Mode::Add)
    {
        // An existing curve is kept, but a given owner is still applied below. Clearing m_applied
        // tells Undo not to delete a curve that this command did not create.
        if (FindCurve(m_group, m_anim, m_name))
        {
            m_applied = false;
            Warn(Skipping(" already contains curve "));
        }
        else
            ok = MvSessionProxy::CreateAnimCurve(group, anim, name, -1);
    }
    // The owner goes before the rename because name is the old one; once renamed, the curve could
    // not be found by it.
    if (m_ownerChange && ok)
        ok = MvSessionProxy::SetAnimCurveOwner(group, anim, name, m_ownedByAnalysis);
    if (m_mode == Mode::Rename)
        ok = MvSessionProxy::RenameAnimCurve(group, anim, name, MvName(m_newName)) && ok;
    return Result(ok);
}

MvCommandResult MvCurveCommand::RedoPaste()
{
    const MvName group(m_group);
    const MvName anim(m_anim);
    // Both kinds of message stay off through the loop and one change notice follows. Every path
    // must reach the lines that turn them on again, which is why a failure leaves the loop with
    // break and not with return.
    MvSessionProxy::SetNoRefreshMessages(true);
    MvSessionProxy::SetNoActorDataChangedMessages(true);
    MvArray<MvAnimCurve> buffer;
    MvSessionProxy::GetCurveCopyBuffer(buffer);
    // Rebuilt together so that entry i of one list belongs to entry i of the other. Execute had
    // filled the names without positions.
    m_pastePositions.Clear();
    m_pastedNames.Clear();
    bool ok = true;
    for (const MvAnimCurve& buffered : buffer)
    {
        if (!ok)
            break;
        // Each curve is taken out and its replacement put in at the same index before the next
        // one, so a reported index refers to the full list. With curves A, B, C, D and a buffer of
        // B and D the indices are 1 and 3. A name the animation lacks starts from -1.
        int32_t position = -1;
        MvSessionProxy::RemoveAnimCurve(group, anim, buffered.GetName(), position);
        m_pastePositions.PushBack(position);
        m_pastedNames.PushBack(buffered.GetName());
        ok = MvSessionProxy::AddAnimCurve(group, anim, buffered, position);
    }
    MvSessionProxy::SetNoRefreshMessages(false);
    MvSessionProxy::SetNoActorDataChangedMessages(false);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves);
    return Result(ok);
}

MvCommandResult MvCurveCommand::UndoPaste()
{
    const MvName group(m_group);
    const MvName anim(m_anim);
    MvSessionProxy::SetNoRefreshMessages(true);
    MvSessionProxy::SetNoActorDataChangedMessages(true);
    bool ok = true;
    for (const MvName& name : m_pastedNames)
    {
        int32_t position = -1;
        // The call stands before && ok, so the remaining curves are removed even after one
        // failure.
        ok = MvSessionProxy::RemoveAnimCurve(group, anim, name, position) && ok;
    }
    // Put the replaced curves back lowest index first, so every index
    // means what it meant before the paste.
    std::vector<std::pair<int32_t, const MvAnimCurve*>> replaced;
    for (const MvAnimCurve& curve : m_replacedCurves)
    {
        const int32_t at = m_pastedNames.Find(curve.GetName());
        const int32_t position = at >= 0 && static_cast<uint32_t>(at) < m_pastePositions.Length()
                                     ? m_pastePositions[static_cast<uint32_t>(at)]
                                     : -1;
        replaced.emplace_back(position, &curve);
    }
    // Compared as unsigned, -1 becomes 4294967295 and sorts last, after the real indices.
    std::stable_sort(replaced.begin(), replaced.end(),
                     [](const auto& a, const auto& b) { return static_cast<uint32_t>(a.first) < static_cast<uint32_t>(b.first); });
    // Say B and D were replaced in A, B, C, D; with the pasted ones removed, A, C is left. B goes
    // in at 1, giving A, B, C, and D then fits at 3. The other way round there would be no index 3
    // yet.
    for (const auto& [position, curve] : replaced)
        ok = MvSessionProxy::AddAnimCurve(group, anim, *curve, position) && ok;
    RestoreCurveSelection();
    MvSessionProxy::SetNoRefreshMessages(false);
    MvSessionProxy::SetNoActorDataChangedMessages(false);
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves);
    return Result(ok);
}

MvCommandResult MvCurveCommand::RedoImmediateCopy()
{
    // Copying a curve onto itself would only remove and add it again, so it counts as done.
    if (IsSameCurveCopy())
        return MvCommandResult::Success;
    const MvAnimCurve* source = FindCurve(m_sourceGroup, m_sourceAnim, m_sourceName);
    if (!source)
        return MvCommandResult::Failure;
    // Copied before the target is removed, so that the edit cannot disturb what is added.
    const MvAnimCurve copy = MvCopyCurveWithoutUserData(*source);
    const MvName group(m_group);
    const MvName anim(m_anim);
    // The target's index is kept in m_savedPosition, so the copy takes the same place and Undo can
    // put the saved curve there.
    MvSessionProxy::RemoveAnimCurve(group, anim, MvName(m_name), m_savedPosition);
    const bool ok = MvSessionProxy::AddAnimCurve(group, anim, copy, m_savedPosition);
    MvSessionProxy::Refresh();
    return Result(ok);
}

MvCommandResult MvCurveCommand::UndoImmediateCopy()
{
    if (IsSameCurveCopy())
        return MvCommandResult::Success;
    const MvName group(m_group);
    const MvName anim(m_anim);
    int32_t position = -1;
    bool ok = MvSessionProxy::RemoveAnimCurve(group, anim, MvName(m_name), position);
    // Without a saved curve, taking out the copy is the whole undo and the selection is left as it
    // is.
    if (m_hasSavedCurve)
    {
        ok = MvSessionProxy::AddAnimCurve(group, anim, m_savedCurve, m_savedPosition) && ok;
        RestoreCurveSelection();
    }
    return Result(ok);
}

MvCommandResult MvCurveCommand::Undo()
{
    const MvName group(m_group);
    const MvName anim(m_anim);
    const MvName name(m_name);
    switch (m_mode)
    {
    case Mode::Remove:
        if (!m_applied)
        {
            Warn(Skipping(" did not contain curve "));
            return MvCommandResult::Success;
        }
        if (!m_hasSavedCurve || !MvSessionProxy::AddAnimCurve(group, anim, m_savedCurve, m_savedPosition))
            return MvCommandResult::Failure;
        RestoreCurveSelection();
        return MvCommandResult::Success;
    case Mode::Paste:
        return UndoPaste();
    case Mode::ImmediateCopy:
        return UndoImmediateCopy();
    default:
        break;
    }
    bool ok = true;
    // Owner first: in add mode the curve is removed next and could no longer be reached.
    if (m_ownerChange)
        ok = MvSessionProxy::SetAnimCurveOwner(group, anim, name, m_previousOwnedByAnalysis);
    if (m_mode == Mode::Add && ok)
    {
        if (m_applied)
        {
            int32_t position = -1;
            ok = MvSessionProxy::RemoveAnimCurve(group, anim, name, position);
        }
        else
            Warn(Skipping(" already contained curve "));
    }
    // The names are swapped against Redo, because the curve now answers to m_newName.
    if (m_mode == Mode::Rename)
        ok = MvSessionProxy::RenameAnimCurve(group, anim, MvName(m_newName), name) && ok;
    return Result(ok);
}

MV_NAMESPACE_END
