/*
 * Carries out eight kinds of animation edit as one undoable command. Execute checks the arguments
 * once, stores them with the old values that Undo will need, and then runs Redo, so the first run
 * and every later redo take the same path. Undo switches on the same mode and reverses the step
 * from the stored members. Animations are kept by group and name and looked up afresh on each run,
 * since removing and adding them replaces the objects. Selection is saved before the edits that
 * can disturb it and put back when they are undone.
 */
#include "commands/MvAnimCommand.h"

#include <filesystem>
#include <system_error>

#include "analysis/audio/MvAudioFile.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvClientSpecRootPath.h"
#include "session/MvCommandLineValue.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyKeySelection.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// A failed lookup gives null, so callers need to test only the pointer.
MvAnim* FindAnim(const MvString& group, const MvString& name)
{
    MvAnim* anim = nullptr;
    return MvSessionProxy::GetAnim(MvName(group), MvName(name), anim) ? anim : nullptr;
}

// A file that is there but holds no audio the studio can read: pointing the
// animation at it would lose its sound while the command said it succeeded.
// A path with no file behind it is left to the audio-path repair.
bool IsUnreadableAudio(const MvString& fullPath)
{
    // The overload with an error code does not throw. If the check itself fails, exists returns
    // false and the path is treated like one with no file behind it.
    std::error_code error;
    if (!std::filesystem::exists(fullPath.GetData(), error))
        return false;
    // The file is loaded only as a test; the audio read here is dropped when the function returns.
    MvAudioFile file(fullPath);
    return !file.Load();
}

}  // namespace

MvAnimCommand::MvAnimCommand() { m_undoable = true; }

MvCommandSyntax MvAnimCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates animations."));
    syntax.AddArg(Arg("-a", "-add", MvCommandArgFlag, "puts the command into add mode"));
    syntax.AddArg(Arg("-r", "-remove", MvCommandArgFlag, "puts the command into remove mode"));
    syntax.AddArg(Arg("-rn", "-rename", MvCommandArgFlag, "puts the command into rename mode"));
    syntax.AddArg(Arg("-gr", "-group", MvCommandArgString,
                      "the animation group containing the animation to add or modify"));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the name of the animation to add or modify"));
    syntax.AddArg(Arg("-mv", "-move", MvCommandArgFlag, "puts the command into move mode"));
    syntax.AddArg(Arg("-b", "-batched", MvCommandArgFlag,
                      "specifies whether the command is part of a batch operation (if so selection updates do not "
                      "occur in the interface)"));
    syntax.AddArg(Arg("-cp", "-copy", MvCommandArgFlag, "puts the command into copy mode"));
    syntax.AddArg(Arg("-fr", "-from", MvCommandArgString,
                      "specifies the animation group currently containing the animation to be moved or copied; used "
                      "in conjunction with -move or -copy"));
    syntax.AddArg(Arg("-to", "-to", MvCommandArgString,
                      "specifies the destination animation group where the animation to be moved or copied should be "
                      "placed; used in conjunctino with -move or -copy"));
    syntax.AddArg(Arg("-nn", "-newname", MvCommandArgString,
                      "specifies the new name for the animation when renaming (must be a legal name and not a "
                      "duplicate of any animation name in the specified group); used in conjunction with -rename"));
    syntax.AddArg(Arg("-ca", "-changeanalysisactor", MvCommandArgFlag,
                      "puts the command into change analysis actor mode"));
    syntax.AddArg(Arg("-na", "-newanalysisactor", MvCommandArgString,
                      "specifies the name of the new analysis actor; used in conjunction with -changeanalysisactor"));
    syntax.AddArg(Arg("-au", "-changeaudio", MvCommandArgFlag, "puts the command into change audio mode"));
    syntax.AddArg(Arg("-nu", "-newaudio", MvCommandArgString,
                      "the full path to the new audio file; used in conjunction with -changeaudio"));
    syntax.AddArg(Arg("-ra", "-removeaudio", MvCommandArgFlag,
                      "removes the audio from the animation; used in conjunction with -changeaudio"));
    syntax.AddArg(Arg("-tu", "-tryupdateall", MvCommandArgFlag,
                      "attempts to locate audio files that have been moved or that do not exist in the location "
                      "specified in the .movara file (all animations in the specified animation group will look for "
                      "their missing audio files in the folder specified by -newaudio); used in conjunction with "
                      "-changeaudio"));
    // This argument is both the mode switch and its value: Execute finds the mode with HasArg and
    // later reads the number from the same argument with GetFloat.
    syntax.AddArg(Arg("-sf", "-setframerate", MvCommandArgFloat, "sets the frame rate of the animation"));
    return syntax;
}

MvCommandResult MvAnimCommand::Execute(const MvCommandArgList& args)
{
    struct ModeFlag
    {
        const char* name;
        Mode mode;
    };
    // Each mode is chosen by exactly one flag. A new mode needs an entry here as well as a case in
    // both Redo and Undo, or it can't be reached or reversed.
    static const ModeFlag kModes[] = {
        {"-add", Mode::Add},
        {"-remove", Mode::Remove},
        {"-move", Mode::Move},
        {"-copy", Mode::Copy},
        {"-rename", Mode::Rename},
        {"-changeanalysisactor", Mode::ChangeAnalysisActor},
        {"-changeaudio", Mode::ChangeAudio},
        {"-setframerate", Mode::SetFrameRate},
    };
    // The loop keeps counting after a match, because m_mode alone would hide a conflict: -add with
    // -rename leaves m_mode at Rename but modes at 2, and the command is refused.
    int modes = 0;
    for (const ModeFlag& flag : kModes)
        if (args.HasArg(MvString(flag.name)))
        {
            m_mode = flag.mode;
            ++modes;
        }
    if (modes > 1)
        return Fail(MvString("multiple operations were specified!"));
    if (modes == 0)
        return Fail(MvString("no operations were specified!"));

    // Move and copy name two groups and leave m_group unset; all other modes work inside the one
    // group given by -group. As -batched is read only here, m_batched keeps its initial value in
    // the other modes.
    if (m_mode == Mode::Move || m_mode == Mode::Copy)
    {
        m_batched = args.HasArg(MvString("-batched"));
        if (!GetRequiredString(args, "-from", m_fromGroup))
            return Fail(MvString("-from was not specified!"));
        if (!GetRequiredString(args, "-to", m_toGroup))
            return Fail(MvString("-to was not specified!"));
    }
    else if (!args.GetString(MvString("-group"), m_group))
        return Fail(MvString("-group was not specified!"));
    if (!GetRequiredString(args, "-name", m_name))
        return Fail(MvString("-name was not specified!"));

    switch (m_mode)
    {
    case Mode::Rename:
        if (!GetRequiredString(args, "-newname", m_newName))
            return Fail(MvString("-newname was not specified"));
        break;
    case Mode::ChangeAnalysisActor:
    {
        if (!args.GetString(MvString("-newanalysisactor"), m_newAnalysisActor))
            return Fail(MvString("-newanalysisactor was not specified"));
        // If there is nothing to cache, the failure is reported but the code goes on to Redo. Redo
        // meets the same missing animation or data and returns Failure without a message, so the
        // text given here is the one the user sees.
        const MvAnim* anim = FindAnim(m_group, m_name);
        if (anim && anim->GetEditorOnlyData())
        {
            const MvAnimEditorOnlyData& data = *anim->GetEditorOnlyData();
            // The take and the template are saved with the actor name because Redo replaces both
            // with empty ones.
            m_oldAnalysisActor = data.GetAnalysisActor();
            m_oldAnalysisTake = data.GetAnalysisEventTake();
            m_oldAnalysisTemplate = data.GetAnalysisEventTemplate();
        }
        else
            Fail(MvString("Could not cache old analysis actor."));
        break;
    }
    case Mode::ChangeAudio:
    {
        const bool hasNewAudio = args.GetString(MvString("-newaudio"), m_newAudioPath);
        m_removeAudio = args.HasArg(MvString("-removeaudio"));
        // Exactly one of the two must be present: the sum is 0 when both are missing and 2 when
        // both are given.
        if (static_cast<int>(hasNewAudio) + static_cast<int>(m_removeAudio) != 1)
            return Fail(MvString("Must specify either -newaudio or -removeaudio when using -changeaudio."));
        if (hasNewAudio)
        {
            // Only the check uses the resolved path. The animation later gets m_newAudioPath as it
            // was typed.
            const MvString fullPath = MvAbsoluteFromClientSpecRoot(m_newAudioPath);
            if (IsUnreadableAudio(fullPath))
                return Fail(fullPath + " is not in the correct format!");
        }
        const MvAnim* anim = FindAnim(m_group, m_name);
        if (anim && anim->GetEditorOnlyData())
        {
            m_oldAudioPath = anim->GetAudioPath();
        }
        else
            Fail(MvString("Could not cache old audio path."));
        m_tryUpdateAll = args.HasArg(MvString("-tryupdateall"));
        // The flag must be cleared, not just ignored. A removal never fills m_audioRepairs, so
        // Undo would otherwise walk an empty list and report success without putting the old path
        // back.
        if (m_tryUpdateAll && m_removeAudio)
        {
            m_tryUpdateAll = false;
            Warn(MvString("-tryupdateall is ignored in -removeaudio mode."));
        }
        break;
    }
    case Mode::SetFrameRate:
    {
        if (!args.GetFloat(MvString("-setframerate"), m_newFrameRate))
            return Fail(MvString("error reading -setframerate value"));
        // The old rate has to be read before Redo runs, as SetFrameRate replaces it.
        if (const MvAnim* anim = FindAnim(m_group, m_name))
            m_oldFrameRate = anim->GetFrameRate();
        else
            Fail(MvString("Could not cache old frame rate."));
        break;
    }
    default:
        break;
    }
    return Redo();
}

// The selected group and animation are kept as names, not pointers, so they stay usable when the
// animation object is removed and created again.
void MvAnimCommand::SaveSelection()
{
    MvString group;
    MvString anim;
    MvSessionProxy::GetSelectedAnimGroup(group);
    MvSessionProxy::GetSelectedAnim(anim);
    m_savedGroup = MvName(group);
    m_savedAnim = MvName(anim);
    MvSessionProxy::GetSelectedAnimCurves(m_savedCurves);
    MvSessionProxy::GetSelectedKeys(m_savedKeyCurves, m_savedKeys);
}

// The order goes from wide to narrow: group, animation, curves, then keys. Curves and keys belong
// to the selected animation, so it has to be in place before they are set.
void MvAnimCommand::RestoreSelection()
{
    MvSessionProxy::SetSelectedAnimGroup(m_savedGroup);
    MvSessionProxy::SetSelectedAnim(m_savedAnim);
    MvSessionProxy::SetSelectedAnimCurves(m_savedCurves);
    MvSessionProxy::SetSelectedKeys(m_savedKeyCurves, m_savedKeys);
}

void MvAnimCommand::ReselectIfCurrent(const MvAnim* anim)
{
    // Selecting it again tells every view that its audio changed.
    const MvAnim* current = MvSessionProxy::GetCurrentAnim();
    // A null anim never matches, because current is known to be non-null by then. Callers may
    // therefore pass on a lookup result without testing it.
    if (current && current == anim)
        MvSessionProxy::SetSelectedAnim(anim->GetName());
}

// Runs for the first execution and for each redo. It saves the selection and copies the removed
// animation again every time, so the next Undo returns to the state just before the latest run.
MvCommandResult MvAnimCommand::Redo()
{
    const MvName group(m_group);
    const MvName name(m_name);
    // Only the audio change reports through this variable; the other modes return from their own
    // case, and Mode::None falls through to Failure.
    bool done = false;
    switch (m_mode)
    {
    case Mode::Add:
        SaveSelection();
        if (!MvSessionProxy::AddAnim(group, name))
            return Fail(MvString("could not add animation!"));
        return MvCommandResult::Success;
    case Mode::Remove:
    {
        SaveSelection();
        const MvAnim* anim = FindAnim(m_group, m_name);
        if (!anim)
            return Fail(MvString("There is no animation \"") + MvPrintableCommandLineValue(m_group) + "/" +
                        MvPrintableCommandLineValue(m_name) + "\" to remove.");
        // Undo uses this to restore the selection only if the removed animation was the selected
        // one. Undoing the removal of any other animation leaves the user's present selection
        // alone.
        m_removedWasSelected = group == m_savedGroup && name == m_savedAnim;
        MvSessionProxy::ReleaseAnimEditState(group, name);
        // The copy has to be taken before RemoveAnim, while anim still points to a live animation.
        // It is the only thing Undo can bring the animation back from.
        m_removedAnim = MvCopyAnimWithoutUserData(*anim);
        if (!MvSessionProxy::RemoveAnim(group, name, false))
            return Fail(MvString("could not remove animation!"));
        return MvCommandResult::Success;
    }
    case Mode::Move:
        // A batched move saves no selection, and Undo skips the restore under the same flag. The
        // two tests must stay paired, or Undo would apply a selection that was never saved.
        if (!m_batched)
            SaveSelection();
        if (!MvSessionProxy::MoveAnim(MvName(m_fromGroup), MvName(m_toGroup), name, m_batched))
            return Fail(MvString("could not move animation!"));
        return MvCommandResult::Success;
    case Mode::Copy:
        // No selection is saved for a copy, and Undo restores none.
        if (!MvSessionProxy::CopyAnim(MvName(m_fromGroup), MvName(m_toGroup), name, m_batched))
            return Fail(MvString("could not copy animation!"));
        return MvCommandResult::Success;
    case Mode::Rename:
        if (!MvSessionProxy::RenameAnim(group, name, MvName(m_newName)))
            return Fail(MvString("could not rename animation!"));
        return MvCommandResult::Success;
    case Mode::ChangeAnalysisActor:
    {
        MvAnim* anim = FindAnim(m_group, m_name);
        if (!anim || !anim->GetEditorOnlyData())
            return MvCommandResult::Failure;
        MvAnimEditorOnlyData& data = *anim->GetEditorOnlyData();
        data.SetAnalysisActor(m_newAnalysisActor);
        // The stored events are emptied together with the change of actor, so none from the
        // earlier analysis actor remain under the new name.
        data.SetAnalysisEventTemplate(MvEventTemplate());
        data.SetAnalysisEventTake(MvEventList());
        return MvCommandResult::Success;
    }
    case Mode::ChangeAudio:
        done = ApplyAudioChange();
        break;
    case Mode::SetFrameRate:
    {
        MvAnim* anim = FindAnim(m_group, m_name);
        // A missing animation and a rate that the animation refuses end in the same message. The
        // grid is recalculated only after the new rate has been accepted.
        if (!anim || !anim->SetFrameRate(m_newFrameRate))
            return Fail(MvString("invalid frame rate!"));
        MvSessionProxy::RecalculateGrid();
        return MvCommandResult::Success;
    }
    case Mode::None:
        break;
    }
    return done ? MvCommandResult::Success : MvCommandResult::Failure;
}

// Shared by removal, a single new path and the repair of a whole group. Only the last of these
// hands the work to the session; the other two set one path and then reselect the animation.
bool MvAnimCommand::ApplyAudioChange()
{
    MvAnim* anim = FindAnim(m_group, m_name);
    if (!anim)
        return false;
    if (m_removeAudio)
    {
        if (!MvSessionProxy::SetAnimAudioPath(anim, MvString()))
            return false;
    }
    else
    {
        // The list is rebuilt on each run, or a redo would pile up entries from the run before.
        // The first entry is the named animation itself, with its old path last in the braces, so
        // Undo can restore it in the same loop as the others.
        m_audioRepairs.Clear();
        m_audioRepairs.PushBack({MvName(m_group), MvName(m_name), m_newAudioPath, m_oldAudioPath});
        if (m_tryUpdateAll)
        {
            // The session repoints the others and reselects the animation.
            MvStudioSession* session = MvSessionProxy::GetSession();
            return session && session->RepairAudioPaths(anim, m_newAudioPath, &m_audioRepairs);
        }
        if (!MvSessionProxy::SetAnimAudioPath(anim, m_newAudioPath))
            return false;
    }
    // The animation is looked up again here, so the pointer from before the path change is not
    // relied on.
    ReselectIfCurrent(FindAnim(m_group, m_name));
    return true;
}

// Reverses the last run from the members that Execute and Redo filled. It reads no arguments, so
// whatever a mode needs for its way back must have been stored by then.
MvCommandResult MvAnimCommand::Undo()
{
    const MvName group(m_group);
    const MvName name(m_name);
    bool done = false;
    switch (m_mode)
    {
    case Mode::Add:
        done = MvSessionProxy::RemoveAnim(group, name, false);
        // The selection comes back after the removal, and it does so even if the removal failed.
        RestoreSelection();
        break;
    case Mode::Remove:
        // The animation must be back in its group before the selection is restored, since the
        // saved selection names it. If adding it fails, the selection is left untouched.
        done = MvSessionProxy::AddAnim(group, m_removedAnim);
        if (done && m_removedWasSelected)
            RestoreSelection();
        break;
    case Mode::Move:
        // The groups are swapped: a move from A to B is undone by a move from B to A.
        done = MvSessionProxy::MoveAnim(MvName(m_toGroup), MvName(m_fromGroup), name, m_batched);
        if (!m_batched)
            RestoreSelection();
        break;
    case Mode::Copy:
        done = MvSessionProxy::RemoveAnim(MvName(m_toGroup), name, m_batched);
        break;
    case Mode::Rename:
        // Here the new name is the one to look for and the old name is the one to give.
        done = MvSessionProxy::RenameAnim(group, MvName(m_newName), name);
        break;
    case Mode::ChangeAnalysisActor:
        if (MvAnim* anim = FindAnim(m_group, m_name); anim && anim->GetEditorOnlyData())
        {
            MvAnimEditorOnlyData& data = *anim->GetEditorOnlyData();
            data.SetAnalysisActor(m_oldAnalysisActor);
            data.SetAnalysisEventTemplate(m_oldAnalysisTemplate);
            data.SetAnalysisEventTake(m_oldAnalysisTake);
            done = true;
        }
        break;
    case Mode::ChangeAudio:
    {
        MvAnim* anim = FindAnim(m_group, m_name);
        if (!anim)
            break;
        if (m_tryUpdateAll)
        {
            done = true;
            for (const MvAudioRepairEntry& entry : m_audioRepairs)
            {
                MvAnim* repaired = nullptr;
                // The test of done stands last on purpose. With three entries of which the second
                // fails, the third is still restored and done stays false; with done in front, the
                // third would be skipped. A failed lookup also keeps SetAnimAudioPath from being
                // called for that entry.
                done = MvSessionProxy::GetAnim(entry.group, entry.anim, repaired) &&
                       MvSessionProxy::SetAnimAudioPath(repaired, entry.oldPath) && done;
            }
        }
        else
            done = MvSessionProxy::SetAnimAudioPath(anim, m_oldAudioPath);
        // Views are told of the change only when each path was restored.
        if (done)
            ReselectIfCurrent(anim);
        break;
    }
    case Mode::SetFrameRate:
        if (MvAnim* anim = FindAnim(m_group, m_name))
        {
            done = anim->SetFrameRate(m_oldFrameRate);
            // The grid is recalculated whether or not the old rate was accepted, unlike in Redo.
            MvSessionProxy::RecalculateGrid();
            if (!done)
                Fail(MvString("invalid frame rate!"));
        }
        break;
    case Mode::None:
        break;
    }
    return done ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
