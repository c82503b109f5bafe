/*
 * Checks an actor's animations for event takes and templates that no longer fit together and
 * rebuilds them, and computes a digest of an animation's bytes. MvCheckActorContent drives the
 * repair: it walks the animation groups down to ValidateEventTake, which remakes either the take
 * alone or the template and then the take. The combined result goes to
 * MvReportAssetInconsistencies, which hands it to the installed report function or logs it.
 * ComputeAnimationHash stands apart from that path and puts back the fields it blanks in the
 * animation.
 */
#include "runtime/actor/MvContentChecks.h"

#include <algorithm>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvEventTemplateIds.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvMD5.h"

MV_NAMESPACE_BEGIN

namespace {

// Null until MvSetAssetInconsistencyReport installs a function; a later call replaces the earlier
// function, and null brings the log line back.
MvAssetInconsistencyReportFn g_report = nullptr;

}  // namespace

namespace MvContentChecks {
namespace Internal {

bool TemplateHasEventId(const MvEventTemplate& eventTemplate, int32_t id)
{
    for (uint32_t g = 0; g < eventTemplate.GetNumGroups(); ++g)
        if (eventTemplate.GetGroup(g).ContainsId(id))
            return true;
    return false;
}

bool AreTemplateIdsUnique(const MvEventTemplate& eventTemplate)
{
    // Sorted, a repeat is a neighbour: linear after the sort, where a search
    // per event made large templates quadratic.
    MvArray<int32_t> ids;
    for (uint32_t g = 0; g < eventTemplate.GetNumGroups(); ++g)
    {
        const MvChildEventGroup& group = eventTemplate.GetGroup(g);
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
            ids.PushBack(group.GetEvent(e).GetId());
    }
    // Ids 4, 2, 4 sort to 2, 4, 4 and the neighbouring pair gives the repeat away. An empty
    // template counts as unique.
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// A take is valid when its n event ids are exactly 0 to n-1 in some order, each parent id is -1 or
// within that range, and each template id exists in the template.
bool IsTakeValid(const MvEventTemplate& eventTemplate, const MvEventList& take)
{
    const uint32_t n = take.GetNumEvents();
    uint32_t collapsed = 0;
    if (eventTemplate.GetNumGroups() == 0)
    {
        const MvName group("__CollapsedPayloadEventGroup__");
        const MvName anim("__CollapsedPayloadEvent__");
        for (uint32_t i = 0; i < n; ++i)
            if (take.GetEvent(i).GetGroupName() == group && take.GetEvent(i).GetAnimName() == anim)
                ++collapsed;
    }
    // An empty take passes here too, as both counts are zero. When the template has groups nothing
    // is counted, so any other take goes on to the full check.
    if (collapsed == n)
        return true;
    MvArray<int32_t> slots(n);
    for (uint32_t i = 0; i < n; ++i)
        slots.PushBack(-1);
    for (uint32_t i = 0; i < n; ++i)
    {
        // With three events, ids 2, 0, 1 pass; 0, 1, 3 fail on the range and 0, 1, 1 on the slot
        // already claimed. The sign is tested before the cast because the id becomes an index.
        const int32_t id = take.GetEvent(i).GetId();
        if (id < 0 || static_cast<uint32_t>(id) >= n || slots[static_cast<uint32_t>(id)] != -1)
            return false;
        slots[static_cast<uint32_t>(id)] = id;
    }
    // The template's ids gathered once: a walk over the template per event
    // made loading an actor with a large take quadratic.
    const MvEventTemplateIds templateIds(eventTemplate);
    for (uint32_t i = 0; i < n; ++i)
    {
        const MvEvent& event = take.GetEvent(i);
        if (event.GetParentId() != -1 && (event.GetParentId() < -1 || static_cast<uint32_t>(event.GetParentId()) >= n))
            return false;
        if (event.GetTemplateId() == -1 || !templateIds.Contains(event.GetTemplateId()))
            return false;
    }
    return true;
}

void NewTake(MvActor* actor, const MvName& groupName, MvAnim* anim)
{
    MvEventList take;
    int32_t nextId = 0;
    // On failure the animation keeps the take it had, since the new one is built in a local and
    // handed over at the end.
    const MV_ERROR code = anim->GetEventTemplate().CreateTake(actor, take, nextId, -1, 0.0f, 1.0f, 1.0f,
                                                              anim->GetCurveStartTime(), anim->GetCurveEndTime(), -1);
    if (code != MV_ERROR_SUCCESS)
    {
        MV_LOG(Logging::Error) << "MvContentChecks:Internal::NewTake(): " << "Failed to create take for animation "
                               << "\"" << groupName.GetAsCstr() << "/" << anim->GetNameAsCstr() << "\"" << "!";
        return;
    }
    take.Link(actor);
    anim->SetEventTake(take);
}

void CorrectTemplate(MvActor* actor, const MvName& groupName, MvAnim* anim)
{
    // This refers to the animation's own template, so the replacement is completed before
    // SetEventTemplate and the reference is not read after it.
    const MvEventTemplate& old = anim->GetEventTemplate();
    const uint32_t groups = old.GetNumGroups();
    MvEventTemplate fresh;
    for (uint32_t g = 0; g < groups; ++g)
    {
        const MvChildEventGroup& group = old.GetGroup(g);
        for (uint32_t e = 0; e < group.GetNumEvents(); ++e)
        {
            MvChildEvent copy = group.GetEvent(e);
            // Drops the copied id, so that the collision is not carried into the new template.
            copy.SetId(-1);
            // A weight is carried over when there is a single group; with two or more groups the
            // events are added with kMvUnsetValue instead.
            fresh.AddEvent(copy, groups == 1 ? group.GetWeight(e) : kMvUnsetValue);
        }
    }
    anim->SetEventTemplate(fresh);
    // Has to follow SetEventTemplate, because NewTake creates the take from the template the
    // animation holds at that moment.
    NewTake(actor, groupName, anim);
}

}  // namespace Internal

bool ValidateEventTake(MvActor* actor, const MvName& groupName, MvAnim* anim)
{
    // The template comes first: a take can't be matched to a template whose ids repeat, and
    // correcting the template makes a new take anyway.
    if (Internal::AreTemplateIdsUnique(anim->GetEventTemplate()))
    {
        if (Internal::IsTakeValid(anim->GetEventTemplate(), anim->GetEventTake()))
            return false;
        MV_LOG(Logging::Warning) << "Detected an invalid event take in the animation " << "\"" << groupName.GetAsCstr()
                                 << "/" << anim->GetNameAsCstr() << "\"" << "."
                                 << " Automatically generating a new take.";
        Internal::NewTake(actor, groupName, anim);
        return true;
    }
    MV_LOG(Logging::Warning) << "Detected an invalid event template in the animation " << "\"" << groupName.GetAsCstr()
                             << "/" << anim->GetNameAsCstr() << "\"" << "." << " Automatically correcting the template and "
                             << "generating a new take.";
    Internal::CorrectTemplate(actor, groupName, anim);
    return true;
}

bool ValidateGroupEventTakes(MvActor* actor, MvAnimGroup& group)
{
    bool repaired = false;
    // The call stands left of the || so that it runs for every animation, even after an earlier
    // one was repaired.
    for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        repaired = ValidateEventTake(actor, group.GetName(), it.GetValue()) || repaired;
    return repaired;
}

bool ComputeAnimationHash(MvAnim& anim, MvString* stored, MvString* current)
{
    MvAnimEditorOnlyData* data = anim.GetEditorOnlyData();
    if (!data)
        return false;
    const MvString storedDigest = data->GetOriginalBytesHash();
    // Blanked while the bytes are made, so the old digest can't feed into the new one; it is put
    // back below on success and failure alike.
    data->SetOriginalBytesHash(MvString());
    MvString currentDigest;
    void* block = nullptr;
    uint32_t size = 0;
    MV_ERROR code;
    {
        // Lives until the closing brace, so the warnings after the block are still logged.
        Logging::MvLogSuppressor mute;
        // The path depends on the machine, not on the animation.
        const MvString audioPath = data->GetAudioPathFull();
        data->SetAudioPathFull(MvString());
        code = MvSaveToMemoryForHash(anim, block, size, 0, nullptr, 0.01f);
        data->SetAudioPathFull(audioPath);
    }
    if (code != MV_ERROR_SUCCESS)
    {
        MV_LOG(Logging::Warning) << "Failed to serialize animation bytes for hash calculation!";
    }
    else
    {
        if (!MvMD5HashBuffer(block, size, currentDigest))
        {
            MV_LOG(Logging::Warning) << "Unable to calculate original bytes hash!";
            currentDigest = MvString();
        }
        MvFree(block, size);
    }
    data->SetOriginalBytesHash(storedDigest);
    // Either output may be null. Both are written even when serializing or hashing failed.
    if (stored)
        *stored = storedDigest;
    if (current)
        *current = currentDigest;
    return !(currentDigest == storedDigest);
}

}  // namespace MvContentChecks

void MvSetAssetInconsistencyReport(MvAssetInconsistencyReportFn report)
{
    g_report = report;
}

bool MvReportAssetInconsistencies(bool corrected, const char* assetKind, const char* assetName)
{
    // An installed function is called even when nothing was corrected, and its return value
    // becomes the result.
    if (g_report)
        return g_report(corrected, assetKind, assetName);
    if (corrected)
        MV_LOG(Logging::Warning) << "Inconsistencies were detected and " << "corrected in an " << assetKind
                                 << " asset named " << assetName << ". Please re-save the asset.";
    return corrected;
}

bool MvCheckActorContent(MvActor* actor)
{
    bool corrected = false;
    for (uint32_t i = 0; i < actor->GetNumAnimGroups(); ++i)
        corrected = MvContentChecks::ValidateGroupEventTakes(actor, actor->GetAnimGroup(i)) || corrected;
    return MvReportAssetInconsistencies(corrected, "actor", actor->GetNameAsCstr());
}

MV_NAMESPACE_END
