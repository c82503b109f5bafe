/*
 * Reads and edits the keys of animation curves through the session's animation controller, where a
 * key is named by its curve and its index in that curve. Arguments are checked here first, in the
 * bulk functions for all entries before the first one is used. Inserting or removing a key can
 * shift the indices of others, so the functions that insert one key on a given curve hand back its
 * new index and bulk removal runs backwards. An edit refreshes once, after its last change; plain
 * queries do not refresh.
 */
#include "session/MvSessionProxyKeyEdits.h"

#include <cmath>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvRange.h"
#include "session/MvAnimController.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

MvAnimController* Controller()
{
    MvStudioSession* session = GetSession();
    return session ? &session->GetAnimController() : nullptr;
}

bool IsKeyIndex(const MvAnimController& controller, int32_t curve, int32_t key)
{
    // The curve is tested first, so that keys are counted only on one that exists. On a curve with
    // 3 keys, 0 to 2 pass while -1 and 3 do not.
    return controller.GetCurve(curve) && key >= 0 && static_cast<uint32_t>(key) < controller.GetNumKeys(curve);
}

// An omitted number arrives as kMvUnsetValue; used as a delta, that marker would be taken for a
// real distance.
float UnsetAsZero(float value)
{
    return value == kMvUnsetValue ? 0.0f : value;
}

// Packs the key's states into the same KF_ bits that InsertKeys hands to the controller, so that
// keys read out here can be put back with their states.
int32_t KeyFlags(const MvAnimController& controller, int32_t curve, int32_t key)
{
    int32_t flags = controller.IsKeySelected(curve, key) ? static_cast<int32_t>(KF_Selected) : 0;
    flags |= controller.IsKeyPivot(curve, key) ? static_cast<int32_t>(KF_Pivot) : 0;
    flags |= controller.AreKeyTangentsLocked(curve, key) ? static_cast<int32_t>(KF_TangentsLocked) : 0;
    return flags;
}

// Adds one entry to each of the five arrays, which keeps them parallel: index i means the same key
// in all of them.
void AppendKey(const MvAnimController& controller, int32_t curve, int32_t key, int32_t flags, MvArray<float>& times,
               MvArray<float>& values, MvArray<float>& slopesIn, MvArray<float>& slopesOut,
               MvArray<int32_t>& flagsOut)
{
    float time, value, in, out;
    controller.GetKey(curve, key, time, value, in, out);
    times.PushBack(time);
    values.PushBack(value);
    slopesIn.PushBack(in);
    slopesOut.PushBack(out);
    flagsOut.PushBack(flags);
}

}  // namespace

bool ClearKeySelection()
{
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    controller->ClearKeySelection();
    return Refresh();
}

bool SelectKeysInRegion(float minTime, float maxTime, float minValue, float maxValue, bool toggle)
{
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    // Every comparison with a NaN is false, so such a limit would shut out no key at all. It is
    // refused before the old selection is cleared.
    if (std::isnan(minTime) || std::isnan(maxTime) || std::isnan(minValue) || std::isnan(maxValue))
        return false;
    // Without toggle the region replaces the selection; with it, keys outside the region keep
    // their state.
    if (!toggle)
        controller->ClearKeySelection();
    for (uint32_t c = 0; c < controller->GetNumCurves(); ++c)
    {
        const int32_t curve = static_cast<int32_t>(c);
        if (!controller->IsCurveShown(curve) || controller->IsCurveOwnedByAnalysis(curve))
            continue;
        const MvAnimCurve& found = *controller->GetCurve(curve);
        for (uint32_t k = 0; k < found.GetNumKeys(); ++k)
        {
            const int32_t key = static_cast<int32_t>(k);
            const MvAnimKey& candidate = found.GetKey(k);
            if (controller->IsKeyExcluded(curve, key))
                continue;
            // The limits are inclusive and an unset one is skipped. With times 1.0 to 2.0 and no
            // value limits, keys at 1.0 and 2.0 are taken whatever their value, and one at 2.1 is
            // not.
            if ((minTime != kMvUnsetValue && minTime > candidate.GetTime()) ||
                (maxTime != kMvUnsetValue && maxTime < candidate.GetTime()) ||
                (minValue != kMvUnsetValue && minValue > candidate.GetValue()) ||
                (maxValue != kMvUnsetValue && maxValue < candidate.GetValue()))
                continue;
            controller->SetKeySelected(curve, key, toggle ? !controller->IsKeySelected(curve, key) : true);
        }
    }
    // The pivot is settled once, when the final selection is known, and not after each key.
    controller->UpdatePivotKey();
    Refresh();
    return true;
}

bool MoveSelectedKeys(float deltaTime, float deltaValue)
{
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    // The unset third argument leaves the slopes as they are; SetSelectedKeysSlope makes the
    // opposite call, with zero deltas and a slope.
    controller->MoveSelectedKeys(UnsetAsZero(deltaTime), UnsetAsZero(deltaValue), kMvUnsetValue);
    Refresh();
    return true;
}

bool SetSelectedKeysSlope(float slope)
{
    MvAnimController* controller = Controller();
    if (!controller || !std::isfinite(slope))
        return false;
    // An unset slope has to become 0 here, since the marker itself would tell MoveSelectedKeys to
    // leave the slopes alone.
    controller->MoveSelectedKeys(0.0f, 0.0f, UnsetAsZero(slope));
    Refresh();
    return true;
}

bool GetPivotKey(int32_t& curve, int32_t& key)
{
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    controller->GetPivotKey(curve, key);
    return true;
}

bool SetPivotKey(int32_t curve, int32_t key)
{
    MvAnimController* controller = Controller();
    if (!controller || !IsKeyIndex(*controller, curve, key))
        return false;
    controller->SetPivotKey(curve, key);
    Refresh();
    return true;
}

bool RemoveSelectedKeys()
{
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    controller->RemoveSelectedKeys();
    Refresh();
    return true;
}

bool GetSelectedKeyValues(MvArray<float>& times, MvArray<float>& values, MvArray<float>& slopesIn,
                          MvArray<float>& slopesOut, MvArray<int32_t>& flags)
{
    // Emptied before the controller is looked up, so a false answer leaves no old keys behind.
    times.Clear();
    values.Clear();
    slopesIn.Clear();
    slopesOut.Clear();
    flags.Clear();
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    controller->ForEachSelectedKeyOfShownCurves([&](int32_t curve, int32_t key) {
        // The keys visited are selected ones, and the flag is set whatever KeyFlags finds, so that
        // InsertKeys can restore them as selected.
        AppendKey(*controller, curve, key, KeyFlags(*controller, curve, key) | KF_Selected, times, values, slopesIn,
                  slopesOut, flags);
    });
    return true;
}

bool GetKeyValues(const MvArray<int32_t>& curves, const MvArray<int32_t>& keys, MvArray<float>& times,
                  MvArray<float>& values, MvArray<float>& slopesIn, MvArray<float>& slopesOut,
                  MvArray<int32_t>& flags)
{
    MvAnimController* controller = Controller();
    if (!controller || curves.Length() != keys.Length())
        return false;
    times.Clear();
    values.Clear();
    slopesIn.Clear();
    slopesOut.Clear();
    flags.Clear();
    // All pairs are checked before the first is appended: a bad index gives empty arrays and not
    // half-filled ones. Arrays of unequal length are refused earlier, with the outputs still
    // untouched.
    for (uint32_t i = 0; i < curves.Length(); ++i)
        if (!IsKeyIndex(*controller, curves[i], keys[i]))
            return false;
    for (uint32_t i = 0; i < curves.Length(); ++i)
        AppendKey(*controller, curves[i], keys[i], KeyFlags(*controller, curves[i], keys[i]), times, values,
                  slopesIn, slopesOut, flags);
    return true;
}

bool InsertKeys(const MvArray<int32_t>& curves, const MvArray<float>& times, const MvArray<float>& values,
                const MvArray<float>& slopesIn, const MvArray<float>& slopesOut, const MvArray<int32_t>& flags)
{
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    const uint32_t count = curves.Length();
    if (times.Length() != count || values.Length() != count || slopesIn.Length() != count ||
        slopesOut.Length() != count || flags.Length() != count)
        return false;
    // One bad curve or time refuses the whole set while the curves are still unchanged; found
    // during the insertion, it would leave part of the keys behind.
    for (uint32_t i = 0; i < count; ++i)
        if (!controller->GetCurve(curves[i]) || !MvAnimKey::IsValidTime(times[i]))
            return false;
    // The last argument turns automatic slopes off, so that the slopes passed in are the ones
    // used.
    for (uint32_t i = 0; i < count; ++i)
        controller->InsertKey(curves[i], times[i], values[i], slopesIn[i], slopesOut[i],
                              static_cast<uint32_t>(flags[i]), false);
    Refresh();
    return true;
}

bool GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn, float& slopeOut)
{
    MvAnimController* controller = Controller();
    if (!controller || !IsKeyIndex(*controller, curve, key))
        return false;
    controller->GetKey(curve, key, time, value, slopeIn, slopeOut);
    return true;
}

bool EditKey(int32_t curve, int32_t& key, float time, float value, float slopeIn, float slopeOut)
{
    MvAnimController* controller = Controller();
    // A time that is not a number is refused before the key is taken out:
    // it could not be put back.
    if (!controller || !IsKeyIndex(*controller, curve, key) || controller->IsCurveOwnedByAnalysis(curve) ||
        !MvAnimKey::IsValidTime(time) || !controller->IsValid())
        return false;
    // Read now, because the lock state goes away with the key.
    const bool locked = controller->AreKeyTangentsLocked(curve, key);
    controller->RemoveKey(curve, key);
    // The key is taken out and inserted again because a new time can carry it past its neighbours.
    // With keys at 1.0, 2.0 and 3.0, moving key 0 to 2.5 leaves 2.0 and 3.0 and inserts between
    // them, so key becomes 1.
    const int32_t inserted = controller->InsertKey(curve, time, value, slopeIn, slopeOut, KF_None, false);
    if (inserted < 0)
        return false;
    key = inserted;
    // The insertion was made with KF_None, so the lock, the selection and the pivot are set again,
    // on the new index.
    controller->SetKeyTangentsLocked(curve, key, locked);
    controller->SetKeySelected(curve, key, true);
    controller->SetPivotKey(curve, key);
    Refresh();
    return true;
}

bool InsertKey(int32_t curve, float time, float value, float slopeIn, float slopeOut, int32_t& key,
               bool clearSelection, bool autoSlope)
{
    MvAnimController* controller = Controller();
    if (!controller || !controller->GetCurve(curve) || !MvAnimKey::IsValidTime(time))
        return false;
    if (controller->IsCurveOwnedByAnalysis(curve))
    {
        GetHost().Print(CL_Warning, "Selected curve is owned by analysis.");
        return false;
    }
    // Done after the checks above, so that a bad curve or time, or a curve owned by analysis, does
    // not cost the user the selection.
    if (clearSelection)
        controller->ClearKeySelection();
    const int32_t inserted = controller->InsertKey(curve, time, value, slopeIn, slopeOut, KF_TangentsLocked, autoSlope);
    if (inserted < 0)
        return false;
    // Written only on success; a refused insertion leaves the caller's index as it was.
    key = inserted;
    controller->SetKeySelected(curve, key, true);
    controller->SetPivotKey(curve, key);
    Refresh();
    return true;
}

bool RemoveKey(int32_t curve, int32_t key)
{
    MvAnimController* controller = Controller();
    // A key that is excluded or on a curve owned by analysis makes this call fail, whereas
    // RemoveKeys passes over it and carries on.
    if (!controller || !IsKeyIndex(*controller, curve, key) || controller->IsCurveOwnedByAnalysis(curve) ||
        controller->IsKeyExcluded(curve, key))
        return false;
    controller->RemoveKey(curve, key);
    Refresh();
    return true;
}

bool RemoveKeys(const MvArray<int32_t>& curves, const MvArray<int32_t>& keys)
{
    MvAnimController* controller = Controller();
    if (!controller || curves.Length() != keys.Length())
        return false;
    for (uint32_t i = 0; i < curves.Length(); ++i)
        if (!IsKeyIndex(*controller, curves[i], keys[i]))
            return false;
    // Backwards, so that pairs in ascending order stay valid: removing key 1 before key 3 would
    // shift the latter to 2, and index 3 would then miss it. The test comes before the decrement,
    // so the unsigned counter still reaches 0 and an empty array ends the loop at once.
    for (uint32_t i = curves.Length(); i-- > 0;)
    {
        // An earlier removal may have shortened the curve (pairs out of
        // order): such a pair names no key any more.
        if (!IsKeyIndex(*controller, curves[i], keys[i]) || controller->IsCurveOwnedByAnalysis(curves[i]) ||
            controller->IsKeyExcluded(curves[i], keys[i]))
            continue;
        controller->RemoveKey(curves[i], keys[i]);
    }
    Refresh();
    return true;
}

bool InsertKeyOnSelectedCurves(float time, float value)
{
    MvAnimController* controller = Controller();
    if (!controller || !MvAnimKey::IsValidTime(time))
        return false;
    MvArray<int32_t> targets;
    // Asked for only to tell the user when no curve can take the key; the insertion below is not
    // given this list.
    controller->GetTargetCurves(targets);
    if (targets.IsEmpty())
    {
        GetHost().Print(CL_Warning, "All selected curves are owned by analysis.");
        return false;
    }
    // An unset value must not be stored as a key's value, so the controller's form without one is
    // used; a given value goes in with both slopes at 0.
    if (value == kMvUnsetValue)
        controller->InsertKeyOnTargetCurves(time);
    else
        controller->InsertKeyOnTargetCurves(time, value, 0.0f, 0.0f);
    Refresh();
    return true;
}

int32_t FindKeyAtTime(int32_t curve, float time)
{
    MvAnimController* controller = Controller();
    // Without a session the answer is -1, which is no valid key index.
    return controller ? controller->FindKey(curve, time) : -1;
}

bool GetKeysNearTime(int32_t curve, float time, float frames, MvArray<int32_t>& curves, MvArray<int32_t>& keys)
{
    MvAnimController* controller = Controller();
    const MvAnimCurve* found = controller ? controller->GetCurve(curve) : nullptr;
    if (!found)
        return false;
    curves.Clear();
    keys.Clear();
    // Turns frames into time, applied on both sides: 3 frames at a rate of 60 give 0.05, so around
    // 1.0 the keys from about 0.95 to 1.05 are taken.
    const float window = frames / GetFrameRate();
    for (uint32_t k = 0; k < found->GetNumKeys(); ++k)
    {
        const float t = found->GetKey(k).GetTime();
        if (time - window <= t && t <= time + window)
        {
            // The curve is repeated for every key, so that the two arrays form the pairs
            // GetKeyValues and RemoveKeys take, in the ascending order that a backward removal
            // needs.
            curves.PushBack(curve);
            keys.PushBack(static_cast<int32_t>(k));
        }
    }
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
