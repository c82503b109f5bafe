// The event command's two procedures that rewrite an animation's curves:
// baking events into curves and merging an analysis take.

#include <cmath>
#include <set>
#include <string>

#include "commands/MvEventCommand.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvVirtualPreservingFaceGraphBakerWithPolicy.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvAnimController.h"
#include "session/MvCurveUserData.h"
#include "session/MvKeyUserData.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyEvents.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// Two to the power of -23. From a magnitude of 1.0 upwards neighbouring floats lie at least this
// far apart, so there any change counts as a move; only close to zero are tiny differences
// ignored.
constexpr float kBoundsEpsilon = 1.0f / 8388608.0f;

// A plain function, because the baker takes its progress callback by address.
void ReportBakeProgress(float fraction)
{
    MvSessionProxy::GetHost().SetProgress(fraction);
}

// Holds the refresh and data-changed broadcasts for its lifetime and puts
// the flags back as it found them on every way out.
class BroadcastHold
{
public:
    // The initialisers read both flags before the body overwrites them, so a hold opened while
    // broadcasts are already off leaves them off when it ends.
    BroadcastHold()
        : m_refresh(MvSessionProxy::GetNoRefreshMessages()),
          m_dataChanged(MvSessionProxy::GetNoActorDataChangedMessages())
    {
        MvSessionProxy::SetNoRefreshMessages(true);
        MvSessionProxy::SetNoActorDataChangedMessages(true);
    }
    ~BroadcastHold() { Release(); }
    // A copy would put the flags back a second time, perhaps after other code has changed them.
    BroadcastHold(const BroadcastHold&) = delete;
    BroadcastHold& operator=(const BroadcastHold&) = delete;

    // Ends the hold early, for a caller that must broadcast before leaving its scope. The
    // destructor calls it again, and m_released makes that second call do nothing.
    void Release()
    {
        if (m_released)
            return;
        m_released = true;
        MvSessionProxy::SetNoRefreshMessages(m_refresh);
        MvSessionProxy::SetNoActorDataChangedMessages(m_dataChanged);
    }

private:
    bool m_refresh;
    bool m_dataChanged;
    bool m_released = false;
};

// The controller, when it edits this animation (its curves and keys then
// carry the editor's records).
MvAnimController* ControllerOf(const MvAnim* anim)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!session || !anim || session->GetAnimController().GetAnim() != anim)
        return nullptr;
    return &session->GetAnimController();
}

// Compares the animation's present bounds with those read before an edit. Either end moving is
// enough: 0.0 to 3.0 becoming 0.0 to 3.5 returns true.
bool BoundsMoved(const MvAnim& anim, float start, float end)
{
    return std::fabs(anim.GetStartTime() - start) >= kBoundsEpsilon ||
           std::fabs(anim.GetStoredEndTime() - end) >= kBoundsEpsilon;
}

// Replaces the curve's keys by the baked ones; with a controller every key
// gets a record whose only flag is tangents locked.
void ReplaceKeys(MvAnimCurve& curve, int32_t index, const MvAnimCurve& baked, MvAnimController* controller)
{
    // The markers are released while the keys they belong to still exist, so this has to come
    // before RemoveAllKeys. The old curve record is owned here and deleted before a fresh one
    // takes its place; deleting a null record does nothing.
    if (controller)
    {
        controller->ReleaseKeyMarkers(index);
        delete static_cast<MvCurveUserData*>(curve.GetUserData());
        curve.SetUserData(new MvCurveUserData);
    }
    curve.RemoveAllKeys();
    for (uint32_t k = 0; k < baked.GetNumKeys(); ++k)
    {
        const MvAnimKey& key = baked.GetKey(k);
        // The key is rebuilt from its time, value and slopes alone, so no user data comes along
        // from the baker's curve. InsertKey tells where the key landed, and the record goes to
        // that index rather than to k.
        const uint32_t at =
            curve.InsertKey(MvAnimKey(key.GetTime(), key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut()));
        if (controller && at < curve.GetNumKeys())
        {
            auto* record = new MvKeyUserData;
            record->flags = KF_TangentsLocked;
            curve.SetKeyUserData(at, record);
        }
    }
}

}  // namespace

// Sorts the saved take into three lots, bakes one of them, then rebuilds the template and take
// from the other two. With m_ids holding 4 and 7, and 7 carrying a payload, an event of template 5
// goes to kept, one of 4 to baked, and one of 7 is added again as a fixed template event.
bool MvEventCommand::BakeEvents()
{
    MvEventList kept;
    MvEventList baked;
    MvArray<MvChildEvent> payloadEvents;
    // A set, so a curve that several of the played animations share is baked once.
    std::set<std::string> names;
    // Read from the saved copy and not the live animation, so each Redo starts from the same
    // events whatever the live take holds.
    const MvEventList source = m_savedAnim.GetEventTake();
    for (uint32_t i = 0; i < source.GetNumEvents(); ++i)
    {
        const MvEvent& event = source.GetEvent(i);
        if (m_ids.Find(event.GetTemplateId()) < 0)
        {
            kept.AddEvent(event);
            continue;
        }
        if (!event.GetPayload().GetAsString().IsEmpty())
        {
            // The replacement template event takes its ranges from the event in the take, not from
            // the template event it came from. Its id is given out later, by AddEvent.
            MvChildEvent fixed(event.GetGroupName(), event.GetAnimName());
            fixed.SetStartRange(event.GetStartRange().min, event.GetStartRange().max);
            fixed.SetMagnitudeRange(event.GetMagnitudeRange().min, event.GetMagnitudeRange().max);
            fixed.SetDurationRange(event.GetDurationRange().min, event.GetDurationRange().max);
            fixed.SetBlendInRange(event.GetBlendInRange().min, event.GetBlendInRange().max);
            fixed.SetBlendOutRange(event.GetBlendOutRange().min, event.GetBlendOutRange().max);
            fixed.SetPayload(event.GetPayload());
            payloadEvents.PushBack(fixed);
            continue;
        }
        baked.AddEvent(event);
        MvAnim* played = nullptr;
        if (MvSessionProxy::GetAnim(event.GetGroupName(), event.GetAnimName(), played))
            for (uint32_t c = 0; c < played->GetNumAnimCurves(); ++c)
                names.insert(played->GetAnimCurve(c).GetNameAsCstr());
    }
    if (!payloadEvents.IsEmpty())
        MvCommandHelpers::Warn(MvString("Some events contained custom payloads. They were not baked by this command. They will be "
                      "baked during publishing to preserve their custom payloads."));
    MvArray<MvName> nodes;
    for (const std::string& name : names)
        nodes.PushBack(MvName(name.c_str()));

    // The curve selection is emptied before curves are added and their keys replaced, and goes
    // back once the change has been announced.
    MvArray<MvName> selection;
    MvSessionProxy::GetSelectedAnimCurves(selection);
    MvSessionProxy::SetSelectedAnimCurves(MvArray<MvName>());

    // Several takes are set one after another below; the hold keeps these intermediate states from
    // being broadcast.
    BroadcastHold hold;
    // While the baker runs, the take holds just the events to bake. The kept ones must stay out,
    // since they go on playing as events afterwards and would otherwise count twice.
    MvSessionProxy::SetEventTake(m_group, m_anim, baked, false);
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    MvAnim* anim = actor ? actor->GetAnim(m_group, m_anim) : nullptr;
    if (anim && !nodes.IsEmpty())
    {
        MvSessionHost& host = MvSessionProxy::GetHost();
        host.OpenProgress(MvString("Baking events to curves..."));
        MvVirtualPreservingFaceGraphBakerWithPolicy baker(actor);
        baker.SetProgressCallback(&ReportBakeProgress);
        baker.SetAnimation(m_group, m_anim);
        baker.Bake(nodes, true);
        // Null when the controller is editing another animation or there is no session;
        // ReplaceKeys then leaves editor records alone.
        MvAnimController* controller = ControllerOf(anim);
        for (uint32_t r = 0; r < baker.GetNumResultCurves(); ++r)
        {
            const MvAnimCurve& result = baker.GetResultCurve(r);
            int32_t index = anim->FindAnimCurve(result.GetName());
            // A baked curve the animation lacks is first added empty under its name. The index is
            // then looked up again, because ReplaceKeys needs the place the new curve was given.
            if (index < 0)
            {
                MvAnimCurve empty;
                empty.SetName(result.GetName());
                anim->AddAnimCurve(empty);
                index = anim->FindAnimCurve(result.GetName());
            }
            ReplaceKeys(anim->GetAnimCurve(static_cast<uint32_t>(index)), index, result, controller);
        }
        // The keys were replaced directly on the curves, so the bounds have to be worked out
        // afresh.
        anim->FindBounds();
        host.CloseProgress();
    }
    // From here the baked events are gone from the take, their effect being in the curves. Their
    // template events follow, including those with a payload, which the fixed copies replace.
    MvSessionProxy::SetEventTake(m_group, m_anim, kept, false);
    for (int32_t id : m_ids)
        MvSessionProxy::RemoveEvent(m_group, m_anim, id);
    // Collects the ids of the copies that were really added, so the partial take is asked for no
    // event that AddEvent refused.
    MvArray<int32_t> added;
    for (const MvChildEvent& fixed : payloadEvents)
    {
        int32_t id = -1;
        if (MvSessionProxy::AddEvent(m_group, m_anim, fixed, id, kMvUnsetValue))
            added.PushBack(id);
    }
    MvEventList take;
    // If no partial take can be made, the take of kept events set above stays in place.
    if (MvSessionProxy::CreatePartialTake(m_group, m_anim, added, take))
        MvSessionProxy::SetEventTake(m_group, m_anim, take, false);

    // The hold must end before the next call, or its single broadcast for the whole bake would be
    // held back too.
    hold.Release();
    MvSessionProxy::ActorInternalDataChanged(ADCF_Curves | ADCF_Template | ADCF_Take | ADCF_NewTake);
    MvSessionProxy::SetSelectedAnimCurves(selection);
    MvSessionProxy::Refresh();
    return true;
}

// Puts saved curves back by name, removes the ones the bake created, then restores template and
// take. It relies on m_savedAnim being the animation as it was before the bake.
void MvEventCommand::UndoBakeEvents()
{
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetAnim(m_group, m_anim, anim))
        return;
    // Names are gathered first and removed after the loop, since removing a curve inside it would
    // shift the indices being walked. Inserting at the front makes the last created go first: with
    // C and D created in that order, D is removed before C.
    MvArray<MvName> created;
    for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
    {
        MvAnimCurve& curve = anim->GetAnimCurve(c);
        const int32_t saved = m_savedAnim.FindAnimCurve(curve.GetName());
        if (saved >= 0)
            curve = m_savedAnim.GetAnimCurve(static_cast<uint32_t>(saved));
        else
            created.Insert(curve.GetName(), 0);
    }
    for (const MvName& name : created)
        anim->RemoveAnimCurve(name);
    anim->SetEventTemplate(m_savedAnim.GetEventTemplate());
    anim->SetEventTake(m_savedAnim.GetEventTake());
}

// Merges in two ways. For the animation being edited, keys are replaced in place so the
// controller's markers can be released and attached again; otherwise whole curves are swapped. In
// both, a curve that analysis does not own keeps its keys.
bool MvEventCommand::ApplyAnalysisTake()
{
    // A working copy, because curves are struck off it as they are dealt with. m_analysisResult
    // stays whole for the next Redo.
    MvAnim working = m_analysisResult;
    MvString selectedAnim;
    MvString selectedGroup;
    MvSessionProxy::GetSelectedAnim(selectedAnim);
    MvSessionProxy::GetSelectedAnimGroup(selectedGroup);
    MvAnim* anim = nullptr;
    if (!MvSessionProxy::GetAnim(m_group, m_anim, anim))
        return true;
    // Taken before any change, for the comparison at the end that decides whether to announce new
    // bounds.
    const float start = anim->GetStartTime();
    const float end = anim->GetStoredEndTime();

    MvAnimEditorOnlyData* data = anim->GetEditorOnlyData();
    const MvAnimEditorOnlyData* result = working.GetEditorOnlyData();
    if (data && result)
    {
        data->SetAnalysisEventTake(result->GetAnalysisEventTake());
        data->SetAnalysisEventTemplate(result->GetAnalysisEventTemplate());

        MvStudioSession* session = MvSessionProxy::GetSession();
        const bool selected = MvName(selectedAnim) == m_anim && MvName(selectedGroup) == m_group;
        if (selected && session)
        {
            MvAnimController& controller = session->GetAnimController();
            // No step in the loop header: w moves on only past a curve the animation lacks, since
            // removing one brings the next into its place. With A, B and C in the result and only
            // B missing here, A and C are handled and removed, and B is left for the adding below.
            for (uint32_t w = 0; w < working.GetNumAnimCurves();)
            {
                const MvAnimCurve& merged = working.GetAnimCurve(w);
                // Copied, not referenced, as it is still needed to remove the very curve that
                // merged refers to.
                const MvName name = merged.GetName();
                const int32_t index = anim->FindAnimCurve(name);
                if (index < 0)
                {
                    ++w;
                    continue;
                }
                if (controller.IsCurveOwnedByAnalysis(index))
                {
                    controller.ReleaseKeyMarkers(index);
                    MvAnimCurve& curve = anim->GetAnimCurve(static_cast<uint32_t>(index));
                    curve.RemoveAllKeys();
                    for (uint32_t k = merged.GetNumKeys(); k-- > 0;)
                    {
                        const MvAnimKey& key = merged.GetKey(k);
                        curve.InsertKey(MvAnimKey(key.GetTime(), key.GetValue(), key.GetSlopeIn(), key.GetSlopeOut()));
                    }
                }
                // Reached for curves not owned by analysis as well, which drops the analysis
                // version and leaves the existing keys alone.
                working.RemoveAnimCurve(name);
            }
            // Markers were released curve by curve, so they are attached again once, after the
            // last key is in.
            controller.AttachEditorMarkers();
            session->OnAnimCurveSelChanged(nullptr, m_savedCurveSelection);
            MvSessionProxy::Refresh();
        }

        if (m_analysisEvents)
        {
            const MvEventTemplate& events = working.GetEventTemplate();
            for (uint32_t g = 0; g < events.GetNumGroups(); ++g)
            {
                if (events.GetGroup(g).GetNumEvents() == 0)
                    continue;
                // One event is taken from each group that has any: groups of 2, 0 and 1 events add
                // two. The id is cleared because it belongs to the analysis result's own template.
                MvChildEvent event = events.GetGroup(g).GetEvent(0);
                event.SetId(-1);
                int32_t id = -1;
                MvSessionProxy::AddEvent(m_group, m_anim, event, id, kMvUnsetValue);
            }
        }

        // After the in-place merge just the curves missing from the animation are left here.
        // Without it the whole result is, and the next loop does the replacing.
        if (working.GetNumAnimCurves() > 0)
        {
            // The animation is deselected while its curves are swapped and added, and selected
            // again below.
            MvSessionProxy::SetSelectedAnim(MvName(""));
            for (uint32_t c = 0; c < anim->GetNumAnimCurves(); ++c)
            {
                MvAnimCurve& curve = anim->GetAnimCurve(c);
                const int32_t found = working.FindAnimCurve(curve.GetName());
                if (found < 0)
                    continue;
                if (data->IsCurveOwnedByAnalysis(curve.GetName()))
                    curve = MvCopyCurveWithoutUserData(working.GetAnimCurve(static_cast<uint32_t>(found)));
                working.RemoveAnimCurve(curve.GetName());
            }
            for (uint32_t w = 0; w < working.GetNumAnimCurves(); ++w)
            {
                const MvAnimCurve& added = working.GetAnimCurve(w);
                MvSessionProxy::AddAnimCurve(m_group, m_anim, added, -1);
                // Marks the new curve as analysis-owned, which lets the next analysis take replace
                // its keys.
                data->SetCurveOwnedByAnalysis(added.GetName(), true);
            }
            MvSessionProxy::SetSelectedAnim(MvName(selectedAnim));
            MvSessionProxy::SetSelectedAnimCurves(m_savedCurveSelection);
        }
    }

    anim->FindBounds();
    if (BoundsMoved(*anim, start, end))
        MvSessionProxy::ActorInternalDataChanged(ADCF_AnimationBounds);
    return true;
}

// Overwrites the whole animation with the saved copy, deselecting it meanwhile. The curve and key
// selection is restored last, when the animation is selected again.
void MvEventCommand::UndoAnalysisTake()
{
    MvString selected;
    MvSessionProxy::GetSelectedAnim(selected);
    MvSessionProxy::SetSelectedAnim(MvName(""));
    MvAnim* anim = nullptr;
    float start = 0.0f;
    float end = 0.0f;
    if (MvSessionProxy::GetAnim(m_group, m_anim, anim))
    {
        start = anim->GetStartTime();
        end = anim->GetStoredEndTime();
        *anim = m_savedAnim;
    }
    MvSessionProxy::SetSelectedAnim(MvName(selected));
    RestoreSelection();
    if (anim && BoundsMoved(*anim, start, end))
        MvSessionProxy::ActorInternalDataChanged(ADCF_AnimationBounds);
}

MV_NAMESPACE_END
