/*
 * Edits the loaded actor's animations and their curves on behalf of the editor, keeping the
 * session's selection in step with the data. An animation edit typically finds the actor through
 * the bound session, checks that the names exist or are free, moves the selection to the "Default"
 * group with no animation, changes the data, sends ActorInternalDataChanged and then selects again
 * by name. Curve edits work on the animation in place and republish only the curve selection. With
 * the batched flag, removing, moving and copying skip the broadcast, which leaves announcing the
 * whole batch to the caller.
 */
#include "session/MvSessionProxyAnimEdits.h"

#include <cstring>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvCurveUserData.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MvAnimCurve MvCopyCurveWithoutUserData(const MvAnimCurve& curve)
{
    MvAnimCurve copy(curve);
    // Clears the pointers without deleting them: the records stay with the source curve, and two
    // curves holding the same record could lead to it being deleted twice.
    copy.SetUserData(nullptr);
    for (uint32_t i = 0; i < copy.GetNumKeys(); ++i)
        copy.SetKeyUserData(i, nullptr);
    return copy;
}

MvAnim MvCopyAnimWithoutUserData(const MvAnim& anim)
{
    MvAnim copy(anim);
    for (uint32_t c = 0; c < copy.GetNumAnimCurves(); ++c)
    {
        // Taken by reference, so the clearing reaches the curve inside the copy and not a
        // temporary.
        MvAnimCurve& curve = copy.GetAnimCurve(c);
        curve.SetUserData(nullptr);
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            curve.SetKeyUserData(k, nullptr);
    }
    return copy;
}

namespace MvSessionProxy {

namespace {

// The interface selection an edit puts back afterwards.
struct SavedSelection
{
    // Names are kept instead of pointers, because an edit may remove the animation or hand it to
    // another group before the selection is put back.
    MvName group;
    MvName anim;
    MvArray<MvName> curves;
};

SavedSelection SaveSelection(MvStudioSession& session)
{
    SavedSelection saved;
    saved.group = session.GetSelectedAnimGroupName();
    saved.anim = session.GetSelectedAnimName();
    saved.curves = session.GetEditorState().selectedCurves;
    return saved;
}

// Selects the saved group and animation again when they still exist.
void RestoreSelection(MvStudioSession& session, const SavedSelection& saved)
{
    // Looks everything up afresh by name. If the group is gone, the selection stays as the edit
    // left it; if only the animation is gone, the group is selected with no animation.
    MvActor* actor = session.GetActor();
    MvAnimGroup* group = actor ? actor->FindAnimGroupByName(saved.group) : nullptr;
    if (!group)
        return;
    session.OnAnimChanged(nullptr, saved.group, group->FindAnim(saved.anim));
    // Comes after the animation is selected, since the curve names refer to curves of that
    // animation.
    session.OnAnimCurveSelChanged(nullptr, saved.curves);
}

// Fills in the session as well as returning its actor. A non-null actor implies a non-null
// session, which is why callers test only the group they found through the actor before they
// dereference the session.
MvActor* Actor(MvStudioSession*& session)
{
    session = GetSession();
    return session ? session->GetActor() : nullptr;
}

MvAnim* FindAnim(const MvName& group, const MvName& name)
{
    MvAnim* anim = nullptr;
    return GetAnim(group, name, anim) ? anim : nullptr;
}

bool IsSelectedAnim(MvStudioSession& session, const MvName& group, const MvName& name)
{
    // The pointer is tested first, so the names count only while an animation is really selected.
    // Both names must match, because two groups may each hold an animation of the same name.
    return session.GetSelectedAnim() && session.GetSelectedAnimGroupName() == group &&
           session.GetSelectedAnimName() == name;
}

MvString ClientSpecRoot()
{
    MvConsoleVariable* root = MvVM::FindConsoleVariable(MvString("g_clientspecroot"));
    MvString text = root ? root->GetString() : MvString();
    // Ensures one closing slash, so "/work" becomes "/work/" and can be joined directly to a
    // relative path. An unset or empty root stays empty and is not turned into "/". The empty test
    // also guards the index Length() - 1.
    if (!text.IsEmpty() && text[text.Length() - 1] != '/')
        text += "/";
    return text;
}

// Re-announces the curve selection of the selected animation after its
// curve list changed.
void AnnounceCurveSelection(MvStudioSession& session, const MvArray<MvName>& curves)
{
    session.OnAnimCurveSelChanged(nullptr, curves);
}

}  // namespace

bool AddAnim(const MvName& group, const MvName& name)
{
    MvStudioSession* session = nullptr;
    MvActor* actor = Actor(session);
    MvAnimGroup* target = actor ? actor->FindAnimGroupByName(group) : nullptr;
    if (!target || target->FindAnim(name))
        return false;
    session->OnAnimChanged(nullptr, "Default", nullptr);
    MvAnim anim;
    anim.SetName(name);
    // SetAnimAudioPath and the curve owner functions refuse an animation that has no editor-only
    // data, so a new one gets it at once.
    anim.CreateEditorOnlyData();
    anim.SetFrameRate(static_cast<float>(session->GetHost().GetDefaultFrameRate()));
    // An empty animation speaks silence over its whole length.
    anim.GetPhonWordList().AppendPhoneme(static_cast<MvPhoneme>(0), anim.GetStartTime(), anim.GetEndTime());
    if (!actor->AddAnim(group, anim))
        return false;
    ActorInternalDataChanged(ADCF_Animations);
    // The animation is fetched from the actor again because the local one was only passed in for
    // adding; selecting the local would leave the session pointing at an object that dies on
    // return.
    session->OnAnimChanged(nullptr, group, actor->GetAnim(group, name));
    return true;
}

bool AddAnim(const MvName& group, const MvAnim& anim)
{
    MvStudioSession* session = nullptr;
    MvActor* actor = Actor(session);
    MvAnimGroup* target = actor ? actor->FindAnimGroupByName(group) : nullptr;
    if (!target || target->FindAnim(anim.GetName()))
        return false;
    const SavedSelection saved = SaveSelection(*session);
    session->OnAnimChanged(nullptr, "Default", nullptr);
    // Editor records belong to the selected animation alone.
    const bool added = actor->AddAnim(group, MvCopyAnimWithoutUserData(anim));
    if (added)
        ActorInternalDataChanged(ADCF_Animations);
    // Runs whether or not the add succeeded, so the user's earlier selection returns and the added
    // animation does not take its place.
    RestoreSelection(*session, saved);
    return added;
}

bool RemoveAnim(const MvName& group, const MvName& name, bool batched)
{
    MvStudioSession* session = nullptr;
    MvActor* actor = Actor(session);
    MvAnimGroup* target = actor ? actor->FindAnimGroupByName(group) : nullptr;
    if (!target || !target->FindAnim(name))
        return false;
    // Must be read before the removal, which can itself change the selection.
    const SavedSelection saved = SaveSelection(*session);
    if (batched)
        actor->RemoveAnim(group, name);
    else
    {
        session->OnDeleteAnim(nullptr, group, name);
        ActorInternalDataChanged(ADCF_Animations);
    }
    // The selection is put back only if a different animation was removed. Both names have to
    // match to count as the same: with "Default"/"a" selected, removing "Default"/"b" restores
    // "a".
    if (!(group == saved.group) || !(name == saved.anim))
        RestoreSelection(*session, saved);
    return true;
}

namespace {

// Shared precondition of move and copy. A missing group fails silently, while a missing source
// animation or a name already taken in the destination prints an error. Giving the same group
// twice therefore fails too, as the name is already there.
bool CheckMoveOrCopy(MvActor* actor, const MvName& fromGroup, const MvName& toGroup, const MvName& name,
                     MvAnimGroup*& from, MvAnimGroup*& to)
{
    from = actor ? actor->FindAnimGroupByName(fromGroup) : nullptr;
    to = actor ? actor->FindAnimGroupByName(toGroup) : nullptr;
    if (!from || !to)
        return false;
    if (!from->FindAnim(name) || to->FindAnim(name))
    {
        MvVM::PrintError(
            MvString("either the animation does not exist in the source group or already exists in the destination "
                     "group!"),
            true);
        return false;
    }
    return true;
}

}  // namespace

bool MoveAnim(const MvName& fromGroup, const MvName& toGroup, const MvName& name, bool batched)
{
    MvStudioSession* session = nullptr;
    MvActor* actor = Actor(session);
    MvAnimGroup* from = nullptr;
    MvAnimGroup* to = nullptr;
    if (!CheckMoveOrCopy(actor, fromGroup, toGroup, name, from, to))
        return false;
    const SavedSelection saved = SaveSelection(*session);
    const bool wasSelected = IsSelectedAnim(*session, fromGroup, name);
    if (!batched)
        session->OnAnimChanged(nullptr, "Default", nullptr);
    // Moves the object itself instead of a copy, so the same pointer passes from one group to the
    // other.
    MvAnim* anim = from->DetachAnim(name);
    if (!to->AddAnim(anim))
    {
        // After a refused add the detached animation is in neither group, so it is handed back to
        // the source.
        from->AddAnim(anim);
        return false;
    }
    if (!batched)
    {
        ActorInternalDataChanged(ADCF_Animations);
        // A selected animation is followed into its new group. The saved selection would not do
        // here, since it names the old group, where the animation can no longer be found.
        if (wasSelected)
            session->OnAnimChanged(nullptr, toGroup, to->FindAnim(name));
        else
            RestoreSelection(*session, saved);
    }
    return true;
}

bool CopyAnim(const MvName& fromGroup, const MvName& toGroup, const MvName& name, bool batched)
{
    MvStudioSession* session = nullptr;
    MvActor* actor = Actor(session);
    MvAnimGroup* from = nullptr;
    MvAnimGroup* to = nullptr;
    if (!CheckMoveOrCopy(actor, fromGroup, toGroup, name, from, to))
        return false;
    SavedSelection saved;
    if (!batched)
    {
        saved = SaveSelection(*session);
        session->OnAnimChanged(nullptr, "Default", nullptr);
    }
    // The dereference relies on CheckMoveOrCopy having found the animation in the source group.
    const bool added = actor->AddAnim(toGroup, MvCopyAnimWithoutUserData(*from->FindAnim(name)));
    if (!batched)
    {
        if (added)
            ActorInternalDataChanged(ADCF_Animations);
        RestoreSelection(*session, saved);
    }
    return added;
}

bool RenameAnim(const MvName& group, const MvName& oldName, const MvName& newName)
{
    MvStudioSession* session = nullptr;
    MvActor* actor = Actor(session);
    MvAnimGroup* target = actor ? actor->FindAnimGroupByName(group) : nullptr;
    // Renaming to the same name is refused as well, because the new name is then already taken.
    if (!target || !target->FindAnim(oldName) || target->FindAnim(newName))
        return false;
    const bool wasSelected = IsSelectedAnim(*session, group, oldName);
    // Deselected before it is detached, so the session does not hold the animation as selected
    // while it is outside its group and changing its name.
    if (wasSelected)
        session->OnAnimChanged(nullptr, group, nullptr);
    MvAnim* anim = target->DetachAnim(oldName);
    anim->SetName(newName);
    target->AddAnim(anim);
    if (wasSelected)
        session->OnAnimChanged(nullptr, group, anim);
    ActorInternalDataChanged(ADCF_Animations);
    return true;
}

bool SetAnimAudioPath(MvAnim* anim, const MvString& path)
{
    if (!GetSession() || !anim || !anim->GetEditorOnlyData())
        return false;
    MvAnimEditorOnlyData& data = *anim->GetEditorOnlyData();
    if (path.IsEmpty())
    {
        anim->SetAudioPath(MvString());
        data.SetAudioPathFull(MvString());
        return true;
    }
    // Two forms are stored: a short path, relative to the root where possible, and a full one.
    // With root "/work/", "vo/a.wav" is kept as given and its full form is "/work/vo/a.wav".
    const MvString root = ClientSpecRoot();
    if (path[0] != '/')
    {
        anim->SetAudioPath(path);
        data.SetAudioPathFull(root + path);
        return true;
    }
    data.SetAudioPathFull(path);
    // The root's closing slash keeps "/workshop/a.wav" from matching "/work/". The path must be
    // longer than the root so that something remains after the cut: "/work/vo/a.wav" gives
    // "vo/a.wav". Any other absolute path is stored whole in both places.
    const bool underRoot = !root.IsEmpty() && path.Length() > root.Length() &&
                           std::strncmp(path.GetData(), root.GetData(), root.Length()) == 0;
    anim->SetAudioPath(underRoot ? MvString(path.GetData() + root.Length()) : path);
    return true;
}

void ReleaseAnimEditState(const MvName& group, const MvName& name)
{
    MvStudioSession* session = GetSession();
    if (session && IsSelectedAnim(*session, group, name))
        session->GetAnimController().ReleaseEditorMarkers();
}

bool GetAnimCurve(const MvName& group, const MvName& anim, const MvName& curve, MvAnimCurve*& out)
{
    out = nullptr;
    MvAnim* found = FindAnim(group, anim);
    const int32_t index = found ? found->FindAnimCurve(curve) : -1;
    if (index < 0)
        return false;
    // Points at the curve inside the animation, so changes made through it change the animation
    // itself.
    out = &found->GetAnimCurve(static_cast<uint32_t>(index));
    return true;
}

namespace {

// Common path of creating and adding a curve; a name the animation already has is refused. For the
// selected animation, tracking is suspended and the curve selection emptied while the curve list
// changes. Other animations need neither step.
bool InsertCurve(const MvName& group, const MvName& anim, const MvAnimCurve& curve, int32_t index)
{
    MvStudioSession* session = GetSession();
    MvAnim* target = session ? FindAnim(group, anim) : nullptr;
    if (!target || target->FindAnimCurve(curve.GetName()) >= 0)
        return false;
    const bool selected = target == session->GetSelectedAnim();
    const MvArray<MvName> curves = session->GetEditorState().selectedCurves;
    if (selected)
    {
        session->OnSuspendCurveSelectionTracking(nullptr, true);
        AnnounceCurveSelection(*session, MvArray<MvName>());
    }
    // The negative test comes first because the cast would turn -1 into a huge number. With 3
    // curves, index 1 inserts, while -1, 3 and 5 append.
    const bool appended = index < 0 || static_cast<uint32_t>(index) >= target->GetNumAnimCurves();
    const bool inserted = appended ? target->AddAnimCurve(curve) : target->InsertAnimCurve(curve, index);
    if (selected)
    {
        if (inserted)
        {
            // The new curve and its keys get fresh editor records.
            session->GetAnimController().AttachEditorMarkers();
            AnnounceCurveSelection(*session, curves);
        }
        session->OnResumeCurveSelectionTracking(nullptr, true);
    }
    if (inserted)
        ActorInternalDataChanged(ADCF_Curves);
    return inserted;
}

}  // namespace

bool CreateAnimCurve(const MvName& group, const MvName& anim, const MvName& curve, int32_t index)
{
    MvAnimCurve empty;
    empty.SetName(curve);
    return InsertCurve(group, anim, empty, index);
}

bool AddAnimCurve(const MvName& group, const MvName& anim, const MvAnimCurve& curve, int32_t index)
{
    // The caller's curve may come from an animation being edited, so its editor records are
    // stripped before the insert.
    return InsertCurve(group, anim, MvCopyCurveWithoutUserData(curve), index);
}

bool RemoveAnimCurve(const MvName& group, const MvName& anim, const MvName& curve, int32_t& index)
{
    index = -1;
    MvStudioSession* session = GetSession();
    MvAnim* target = session ? FindAnim(group, anim) : nullptr;
    if (!target)
        return false;
    index = target->FindAnimCurve(curve);
    if (index < 0)
        return false;
    if (target == session->GetSelectedAnim())
    {
        MvAnimController& controller = session->GetAnimController();
        // The editor records go while the curve still exists and the index still refers to it;
        // after the removal the same index could mean the next curve. The cast gives delete the
        // real record type.
        controller.ReleaseKeyMarkers(index);
        MvAnimCurve& removed = target->GetAnimCurve(static_cast<uint32_t>(index));
        delete static_cast<MvCurveUserData*>(removed.GetUserData());
        removed.SetUserData(nullptr);
    }
    target->RemoveAnimCurve(curve);
    target->FindBounds();
    if (target == session->GetSelectedAnim())
    {
        // Works on a copy and sends it through the session, so the change reaches the views as a
        // normal selection change.
        MvArray<MvName> curves = session->GetEditorState().selectedCurves;
        const int32_t at = curves.Find(curve);
        if (at >= 0)
        {
            curves.Remove(static_cast<uint32_t>(at));
            AnnounceCurveSelection(*session, curves);
        }
    }
    ActorInternalDataChanged(ADCF_Curves);
    return true;
}

bool RenameAnimCurve(const MvName& group, const MvName& anim, const MvName& oldName, const MvName& newName)
{
    MvStudioSession* session = GetSession();
    MvAnim* target = session ? FindAnim(group, anim) : nullptr;
    if (!target)
        return false;
    const int32_t index = target->FindAnimCurve(oldName);
    if (index < 0 || target->FindAnimCurve(newName) >= 0)
        return false;
    target->GetAnimCurve(static_cast<uint32_t>(index)).SetName(newName);
    ActorInternalDataChanged(ADCF_Curves);
    if (target == session->GetSelectedAnim())
    {
        MvArray<MvName> curves = session->GetEditorState().selectedCurves;
        const int32_t at = curves.Find(oldName);
        if (at >= 0)
        {
            // Replaced in place to keep the selection order: renaming "b" to "d" turns a, b, c
            // into a, d, c.
            curves[static_cast<uint32_t>(at)] = newName;
            AnnounceCurveSelection(*session, curves);
        }
    }
    return true;
}

bool GetAnimCurveOwner(const MvName& group, const MvName& anim, const MvName& curve, bool& ownedByAnalysis)
{
    MvAnim* target = GetSession() ? FindAnim(group, anim) : nullptr;
    // On failure the output is left as the caller set it, so it may be read only after a true
    // result.
    if (!target || !target->GetEditorOnlyData())
        return false;
    ownedByAnalysis = target->GetEditorOnlyData()->IsCurveOwnedByAnalysis(curve);
    return true;
}

bool SetAnimCurveOwner(const MvName& group, const MvName& anim, const MvName& curve, bool ownedByAnalysis)
{
    MvAnim* target = GetSession() ? FindAnim(group, anim) : nullptr;
    if (!target || !target->GetEditorOnlyData())
        return false;
    target->GetEditorOnlyData()->SetCurveOwnedByAnalysis(curve, ownedByAnalysis);
    SetActorModified(true);
    ActorInternalDataChanged(ADCF_Curves);
    return true;
}

bool GetCurveCopyBuffer(MvArray<MvAnimCurve>& curves)
{
    return GetCopiedCurves(curves);
}

bool SetCurveCopyBuffer(const MvArray<MvAnimCurve>& curves)
{
    return SetCopiedCurves(curves);
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
