/*
 * Turns the key selection of the selected animation into parallel arrays of indices or key data,
 * and turns index pairs back into a selection. Every function starts from the bound session and
 * its selected animation, and nothing is cached here between calls. Key work goes through the
 * session's animation controller, while the curve lookups ask the animation itself. Entry i of
 * each output array describes the same key, so the arrays must be kept and passed on together.
 */
#include "session/MvSessionProxyKeySelection.h"

#include "runtime/animation/MvAnim.h"
#include "session/MvAnimController.h"
#include "session/MvKeyUserData.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// Null covers both a missing session and a session without a selected animation, so callers need
// one test before they touch curves or keys.
MvAnimController* Controller()
{
    MvStudioSession* session = GetSession();
    return session && session->GetSelectedAnim() ? &session->GetAnimController() : nullptr;
}

}  // namespace

int32_t GetAnimCurveIndex(const MvName& name)
{
    MvStudioSession* session = GetSession();
    const MvAnim* anim = session ? session->GetSelectedAnim() : nullptr;
    return anim ? anim->FindAnimCurve(name) : -1;
}

// The index is unsigned, so a -1 from GetAnimCurveIndex passed here becomes 4294967295 and fails
// the upper bound; no separate sign test is needed.
bool IsValidAnimCurveIndex(uint32_t index)
{
    MvStudioSession* session = GetSession();
    const MvAnim* anim = session ? session->GetSelectedAnim() : nullptr;
    return anim && index < anim->GetNumAnimCurves();
}

bool GetSelectedKeys(MvArray<int32_t>& curves, MvArray<int32_t>& keys)
{
    // Emptied before the controller check, so a false answer also leaves no stale pairs with the
    // caller.
    curves.Clear();
    keys.Clear();
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    controller->ForEachSelectedKeyOfShownCurves([&](int32_t curve, int32_t key) {
        curves.PushBack(curve);
        keys.PushBack(key);
    });
    return true;
}

bool SetSelectedKeys(const MvArray<int32_t>& curves, const MvArray<int32_t>& keys)
{
    if (!GetSession())
    {
        GetHost().Print(CL_Error, "Session ptr is null in MvSessionProxy::SetSelectedKeys()!");
        return false;
    }
    MvAnimController* controller = Controller();
    if (!controller)
        return false;
    // Tested before the selection is cleared, so a mismatched call leaves the present selection as
    // it was.
    if (curves.Length() != keys.Length())
    {
        GetHost().Print(CL_Error,
                        "Mismatched curve index and key index array lengths in MvSessionsProxy::SetSelectedKeys().");
        return false;
    }
    controller->ClearKeySelection();
    for (uint32_t i = 0; i < curves.Length(); ++i)
    {
        if (!controller->GetCurve(curves[i]))
        {
            GetHost().Print(CL_Error, "Curve index out of bounds in MvSessionProxy::SetSelectedKeys()");
            continue;
        }
        // The sign is tested before the cast to unsigned. On a curve with 3 keys, 0 to 2 pass,
        // while -1 and 3 are reported and skipped without ending the loop.
        if (keys[i] < 0 || static_cast<uint32_t>(keys[i]) >= controller->GetNumKeys(curves[i]))
        {
            GetHost().Print(CL_Error, "Key index out of bounds in MvSessionProxy::SetSelectedKeys()");
            continue;
        }
        if (!controller->IsKeyExcluded(curves[i], keys[i]))
            controller->SetKeySelected(curves[i], keys[i], true);
    }
    // The pivot depends on which keys are selected, so it is updated once, after the last pair.
    controller->UpdatePivotKey();
    return Refresh();
}

void ListSelectedKeys(const MvAnimController& controller, MvArray<int32_t>& curves, MvArray<float>& times,
                      MvArray<float>& values, MvArray<float>& slopesIn, MvArray<float>& slopesOut,
                      MvArray<int32_t>& flags)
{
    curves.Clear();
    times.Clear();
    values.Clear();
    slopesIn.Clear();
    slopesOut.Clear();
    flags.Clear();
    controller.ForEachSelectedKeyOfShownCurves([&](int32_t curve, int32_t key) {
        // Removal leaves the analysis's curves alone.
        if (controller.IsCurveOwnedByAnalysis(curve))
            return;
        float time, value, in, out;
        controller.GetKey(curve, key, time, value, in, out);
        // The flag word is built by OR: a selected key with locked tangents that is neither pivot
        // nor excluded gets KF_Selected | KF_TangentsLocked.
        int32_t flag = KF_Selected;
        flag |= controller.IsKeyPivot(curve, key) ? static_cast<int32_t>(KF_Pivot) : 0;
        flag |= controller.AreKeyTangentsLocked(curve, key) ? static_cast<int32_t>(KF_TangentsLocked) : 0;
        flag |= controller.IsKeyExcluded(curve, key) ? static_cast<int32_t>(KF_Excluded) : 0;
        curves.PushBack(curve);
        times.PushBack(time);
        values.PushBack(value);
        slopesIn.PushBack(in);
        slopesOut.PushBack(out);
        flags.PushBack(flag);
    });
}

bool CacheSelectedKeys(MvArray<int32_t>& curves, MvArray<float>& times, MvArray<float>& values,
                       MvArray<float>& slopesIn, MvArray<float>& slopesOut, MvArray<int32_t>& flags)
{
    MvAnimController* controller = Controller();
    if (!controller)
    {
        // ListSelectedKeys empties the arrays itself; without a controller it isn't reached, so
        // they are emptied here.
        curves.Clear();
        times.Clear();
        values.Clear();
        slopesIn.Clear();
        slopesOut.Clear();
        flags.Clear();
        return false;
    }
    ListSelectedKeys(*controller, curves, times, values, slopesIn, slopesOut, flags);
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
