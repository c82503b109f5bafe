/*
 * Edits and evaluates the curves of one animation for an editor. Editor state such as visibility,
 * selection, pivot, locked tangents and handle positions hangs on curves and keys as heap records
 * in their user data, which this class allocates and frees. SetAnim attaches the records, and they
 * must be released while the animation still exists. Selection edits change keys with their
 * records carried along, then refresh pivot and bounds where needed. A cached pointer to the
 * pivot's record spares full sweeps, so code that frees or adds records has to keep it in step.
 */
#include "session/MvAnimController.h"

#include <cfloat>
#include <cmath>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvRange.h"
#include "session/MvColourMap.h"
#include "session/MvCurveUserData.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kSlopeEpsilon = 1.0f / 8388608.0f;  // 2^-23

// User data is untyped; the cast holds only because this controller's curves carry MvCurveUserData
// and its keys MvKeyUserData.
MvCurveUserData* CurveMarker(const MvAnimCurve& curve)
{
    return static_cast<MvCurveUserData*>(curve.GetUserData());
}

MvKeyUserData* KeyRecord(const MvAnimKey& key)
{
    return static_cast<MvKeyUserData*>(key.GetUserData());
}

// A key without a record reads as having no flags, so keys not yet given records are neither
// selected nor pivot.
uint32_t Flags(const MvAnimKey& key)
{
    const MvKeyUserData* record = KeyRecord(key);
    return record ? record->flags : KF_None;
}

bool HasFlag(const MvAnimKey& key, uint32_t flag)
{
    return (Flags(key) & flag) != 0;
}

// Clears each pointer after deleting its record, so a later release or attach sees no record
// rather than a dangling one.
void ReleaseKeys(MvAnimCurve& curve)
{
    for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
    {
        delete KeyRecord(curve.GetKey(k));
        curve.SetKeyUserData(k, nullptr);
    }
}

bool IsShown(const MvAnimCurve& curve)
{
    const MvCurveUserData* marker = CurveMarker(curve);
    return marker && marker->shown;
}

// Replaces the keys by the given ones, in time order, with their records.
void ReplaceKeys(MvAnimCurve& curve, const MvArray<MvAnimKey>& keys)
{
    // The curve is emptied first, so keys must hold copies and not refer into it. The records move
    // with the copied pointers; none is allocated or freed here, and false leaves the slopes as
    // given.
    curve.RemoveAllKeys();
    for (const MvAnimKey& key : keys)
        curve.InsertKey(key, false);
}

}  // namespace

// The markers are freed through m_anim, so the animation must still exist, and the pointer is
// cleared only afterwards.
MvAnimController::~MvAnimController()
{
    ReleaseEditorMarkers();
    m_anim = nullptr;
    m_faceGraph = nullptr;
}

// Records on the animation held until now are not freed here, and ReleaseEditorMarkers reaches
// only the current one, so it has to be called before switching.
void MvAnimController::SetAnim(MvAnim* anim)
{
    m_anim = anim;
    ForgetPivotRecord();
    AttachEditorMarkers();
}

// Can be called again after keys or curves were added: it fills in missing records only, so
// selection and visibility already set survive.
void MvAnimController::AttachEditorMarkers()
{
    ForgetPivotRecord();
    if (!m_anim)
        return;
    for (uint32_t c = 0; c < m_anim->GetNumAnimCurves(); ++c)
    {
        MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!curve.GetUserData())
            curve.SetUserData(new MvCurveUserData);
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const MvAnimKey& key = curve.GetKey(k);
            if (key.GetUserData())
                continue;
            auto* record = new MvKeyUserData;
            // Matching slopes start out locked: 0.5 in and 0.5 out lock, 0.5 and 0.6 do not.
            if (std::fabs(key.GetSlopeIn() - key.GetSlopeOut()) < kSlopeEpsilon)
                record->flags = KF_TangentsLocked;
            curve.SetKeyUserData(k, record);
        }
    }
}

// The cached pivot is dropped first because it points at a record about to be deleted.
void MvAnimController::ReleaseEditorMarkers()
{
    ForgetPivotRecord();
    if (!m_anim)
        return;
    for (uint32_t c = 0; c < m_anim->GetNumAnimCurves(); ++c)
    {
        MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        ReleaseKeys(curve);
        delete CurveMarker(curve);
        curve.SetUserData(nullptr);
    }
}

void MvAnimController::ReleaseKeyMarkers(int32_t curve)
{
    ForgetPivotRecord();
    if (MvAnimCurve* found = GetCurve(curve))
        ReleaseKeys(*found);
}

// ---- curves ----

uint32_t MvAnimController::GetNumCurves() const
{
    return m_anim ? m_anim->GetNumAnimCurves() : 0;
}

// The bounds check that the index-based methods lean on. The -1 that FindAnimCurve gives for an
// unknown name also ends as null here, so the name overloads can pass it on unchecked.
MvAnimCurve* MvAnimController::GetCurve(int32_t curve) const
{
    if (!m_anim || curve < 0 || static_cast<uint32_t>(curve) >= m_anim->GetNumAnimCurves())
        return nullptr;
    return &m_anim->GetAnimCurve(static_cast<uint32_t>(curve));
}

MvName MvAnimController::GetCurveName(int32_t curve) const
{
    const MvAnimCurve* found = GetCurve(curve);
    return found ? found->GetName() : MvName("");
}

int32_t MvAnimController::FindCurve(const MvName& name) const
{
    return IsValid() ? m_anim->FindAnimCurve(name) : -1;
}

bool MvAnimController::IsCurveShown(int32_t curve) const
{
    const MvAnimCurve* found = GetCurve(curve);
    return found && IsShown(*found);
}

bool MvAnimController::IsCurveShown(const MvName& name) const
{
    return m_anim && IsCurveShown(m_anim->FindAnimCurve(name));
}

void MvAnimController::SetCurveShown(int32_t curve, bool shown)
{
    MvAnimCurve* found = GetCurve(curve);
    if (!found)
        return;
    // A curve that came in after the markers were attached gets its marker now; otherwise the
    // write below would go through null.
    if (!found->GetUserData())
        found->SetUserData(new MvCurveUserData);
    CurveMarker(*found)->shown = shown;
}

void MvAnimController::SetCurveShown(const MvName& name, bool shown)
{
    if (m_anim)
        SetCurveShown(m_anim->FindAnimCurve(name), shown);
}

MvRgbaColour MvAnimController::GetCurveColour(int32_t curve) const
{
    const MvAnimCurve* found = GetCurve(curve);
    // Colours are looked up by name alone, so curves of the same name share one, whichever
    // animation holds them.
    return found ? MvColourMap::GetColour(found->GetName()) : MvRgbaColour(0, 0, 0);
}

MvRgbaColour MvAnimController::GetCurveColour(const MvName& name) const
{
    return MvColourMap::GetColour(name);
}

void MvAnimController::SetCurveColour(int32_t curve, const MvRgbaColour& colour)
{
    if (const MvAnimCurve* found = GetCurve(curve))
        MvColourMap::SetColour(found->GetName(), colour);
}

void MvAnimController::SetCurveColour(const MvName& name, const MvRgbaColour& colour)
{
    if (m_anim)
        SetCurveColour(m_anim->FindAnimCurve(name), colour);
}

bool MvAnimController::IsCurveOwnedByAnalysis(int32_t curve) const
{
    const MvAnimCurve* found = GetCurve(curve);
    const MvAnimEditorOnlyData* data = m_anim ? m_anim->GetEditorOnlyData() : nullptr;
    return found && data && data->IsCurveOwnedByAnalysis(found->GetName());
}

// InsertKey, RemoveKey and SetKeyValue ask this first, which also lets them use GetCurve's result
// without a null test.
bool MvAnimController::IsEditable(int32_t curve) const
{
    return IsValid() && GetCurve(curve) && !IsCurveOwnedByAnalysis(curve);
}

// True when something besides the curve drives its node: input links in the face graph, or a curve
// of the same name in an animation on the event take. IsValid is tested first because m_faceGraph
// is used without a further check.
bool MvAnimController::HasOtherInfluences(int32_t curve) const
{
    const MvAnimCurve* found = IsValid() ? GetCurve(curve) : nullptr;
    if (!found)
        return false;
    const MvFaceGraphNode* node = m_faceGraph->FindNode(found->GetName());
    if (node && node->GetNumInputLinks() > 0)
        return true;
    const MvEventList& take = m_anim->GetEventTake();
    for (uint32_t e = 0; e < take.GetNumEvents(); ++e)
    {
        const MvEvent& event = take.GetEvent(e);
        MvAnim* other = event.GetAnim();
        // An event without a direct pointer is looked up by group and name; if other is still
        // null, the event is passed over.
        if (!other)
            MvSessionProxy::GetAnim(event.GetGroupName(), event.GetAnimName(), other);
        if (other && other->FindAnimCurve(found->GetName()) >= 0)
            return true;
    }
    return false;
}

void MvAnimController::GetAnimTimeRange(float& start, float& end) const
{
    if (!m_anim)
        return;
    start = m_anim->GetStartTime();
    end = m_anim->GetEndTime();
}

// The result indexes the compiled graph's nodes, not the curves. It is -1 without a curve or a
// compiled graph, and GetCurveValue takes -1 as a request for the curve's own value.
int32_t MvAnimController::GetCurveNodeIndex(int32_t curve) const
{
    MvCompiledFaceGraph* compiled = nullptr;
    const MvAnimCurve* found = GetCurve(curve);
    if (!found || !MvSessionProxy::GetCompiledFaceGraph(compiled))
        return -1;
    return compiled->FindNodeIndex(found->GetName());
}

float MvAnimController::GetNodeMin(int32_t node) const
{
    MvCompiledFaceGraph* compiled = nullptr;
    if (!MvSessionProxy::GetCompiledFaceGraph(compiled) || node < 0 ||
        static_cast<uint32_t>(node) >= compiled->GetNumNodes())
        return FLT_MIN;
    return compiled->nodes[static_cast<uint32_t>(node)].min;
}

float MvAnimController::GetNodeMax(int32_t node) const
{
    MvCompiledFaceGraph* compiled = nullptr;
    if (!MvSessionProxy::GetCompiledFaceGraph(compiled) || node < 0 ||
        static_cast<uint32_t>(node) >= compiled->GetNumNodes())
        return FLT_MAX;
    return compiled->nodes[static_cast<uint32_t>(node)].max;
}

// ---- keys ----

MvKeyUserData* MvAnimController::Record(int32_t curve, int32_t key) const
{
    // Null for a bad curve or key index as well as for a key without a record, so callers need
    // only test the pointer.
    const MvAnimCurve* found = GetCurve(curve);
    if (!found || key < 0 || static_cast<uint32_t>(key) >= found->GetNumKeys())
        return nullptr;
    return KeyRecord(found->GetKey(static_cast<uint32_t>(key)));
}

uint32_t MvAnimController::GetNumKeys(int32_t curve) const
{
    const MvAnimCurve* found = IsValid() ? GetCurve(curve) : nullptr;
    return found ? found->GetNumKeys() : 0;
}

void MvAnimController::GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn,
                              float& slopeOut) const
{
    // A missing key gives zeros, which look like a key at time 0; GetKeyTime returns kMvUnsetValue
    // instead and tells the two apart.
    time = value = slopeIn = slopeOut = 0.0f;
    const MvAnimCurve* found = GetCurve(curve);
    if (!found || key < 0 || static_cast<uint32_t>(key) >= found->GetNumKeys())
        return;
    const MvAnimKey& k = found->GetKey(static_cast<uint32_t>(key));
    time = k.GetTime();
    value = k.GetValue();
    slopeIn = k.GetSlopeIn();
    slopeOut = k.GetSlopeOut();
}

float MvAnimController::GetKeyTime(int32_t curve, int32_t key) const
{
    const MvAnimCurve* found = GetCurve(curve);
    if (!found || key < 0 || static_cast<uint32_t>(key) >= found->GetNumKeys())
        return kMvUnsetValue;
    return found->GetKey(static_cast<uint32_t>(key)).GetTime();
}

int32_t MvAnimController::FindKey(int32_t curve, float time) const
{
    const MvAnimCurve* found = IsValid() ? GetCurve(curve) : nullptr;
    return found ? found->FindKey(time) : -1;
}

bool MvAnimController::IsKeySelected(int32_t curve, int32_t key) const
{
    const MvKeyUserData* record = IsValid() ? Record(curve, key) : nullptr;
    return record && (record->flags & KF_Selected);
}

bool MvAnimController::IsKeyPivot(int32_t curve, int32_t key) const
{
    const MvKeyUserData* record = IsValid() ? Record(curve, key) : nullptr;
    return record && (record->flags & KF_Pivot);
}

bool MvAnimController::AreKeyTangentsLocked(int32_t curve, int32_t key) const
{
    const MvKeyUserData* record = IsValid() ? Record(curve, key) : nullptr;
    return record && (record->flags & KF_TangentsLocked);
}

bool MvAnimController::IsKeyExcluded(int32_t curve, int32_t key) const
{
    const MvKeyUserData* record = IsValid() ? Record(curve, key) : nullptr;
    return record && (record->flags & KF_Excluded);
}

void MvAnimController::SetKeySelected(int32_t curve, int32_t key, bool selected)
{
    // Changes the flag alone; the pivot is not recomputed as it is after a rectangle selection.
    if (MvKeyUserData* record = IsValid() ? Record(curve, key) : nullptr)
        record->flags = selected ? (record->flags | KF_Selected) : (record->flags & ~KF_Selected);
}

// Locking makes the tangents agree at once by copying the incoming slope: in 0.5 and out -1 become
// 0.5 and 0.5. Unlocking leaves both slopes as they are.
void MvAnimController::SetKeyTangentsLocked(int32_t curve, int32_t key, bool locked)
{
    MvKeyUserData* record = IsValid() ? Record(curve, key) : nullptr;
    if (!record)
        return;
    if (!locked)
    {
        record->flags &= ~KF_TangentsLocked;
        return;
    }
    record->flags |= KF_TangentsLocked;
    // A record was found, so curve and key exist. The edited copy keeps its user data pointer and
    // with it the record.
    MvAnimCurve& found = *GetCurve(curve);
    MvAnimKey copy = found.GetKey(static_cast<uint32_t>(key));
    copy.SetSlopeOut(copy.GetSlopeIn());
    found.ModifyKey(static_cast<uint32_t>(key), copy);
}

void MvAnimController::GetKeyHandles(int32_t curve, int32_t key, MvPoint& in, MvPoint& out) const
{
    if (const MvKeyUserData* record = Record(curve, key))
    {
        in = record->inHandle;
        out = record->outHandle;
    }
}

void MvAnimController::SetKeyHandles(int32_t curve, int32_t key, const MvPoint& in, const MvPoint& out)
{
    if (MvKeyUserData* record = Record(curve, key))
    {
        record->inHandle = in;
        record->outHandle = out;
    }
}

int32_t MvAnimController::InsertKey(int32_t curve, float time, float value, float slopeIn, float slopeOut,
                                    uint32_t flags, bool autoSlope)
{
    if (!IsEditable(curve) || !MvAnimKey::IsValidTime(time))
        return -1;
    MvAnimCurve& found = *GetCurve(curve);
    MvAnimKey key(time, value, slopeIn, slopeOut);
    auto* record = new MvKeyUserData;
    record->flags = flags;
    // A second key may now carry the pivot flag, so the single cached record no longer covers
    // them; the next ClearPivotFlags sweeps all records.
    if (flags & KF_Pivot)
        ForgetPivotRecord();
    key.SetUserData(record);
    const uint32_t index = found.InsertKey(key, autoSlope);
    if (index == MvAnimCurve::kNoKey)
    {
        delete record;
        return -1;
    }
    // Recomputed only when the key lies outside the stored range: with 0 to 2, a key at 1 changes
    // nothing and one at 2.5 does.
    if (time < m_anim->GetStartTime() || time > m_anim->GetStoredEndTime())
        UpdateAnimBounds();
    return static_cast<int32_t>(index);
}

void MvAnimController::RemoveKey(int32_t curve, int32_t key)
{
    if (!IsEditable(curve))
        return;
    MvAnimCurve& found = *GetCurve(curve);
    if (key < 0 || static_cast<uint32_t>(key) >= found.GetNumKeys())
        return;
    const uint32_t index = static_cast<uint32_t>(key);
    const float time = found.GetKey(index).GetTime();
    // The cache is compared while the record is alive, the record is freed while the key still
    // points to it, and only then is the key removed, after which the index no longer names it.
    DropPivotRecord(KeyRecord(found.GetKey(index)));
    delete KeyRecord(found.GetKey(index));
    found.RemoveKey(index);
    // Only a key at either end can shrink the range, so removing one at 1 from 0 to 2 skips the
    // update.
    if (std::fabs(time - m_anim->GetStartTime()) < kSlopeEpsilon ||
        std::fabs(time - m_anim->GetStoredEndTime()) < kSlopeEpsilon)
        UpdateAnimBounds();
}

void MvAnimController::SetKeyValue(int32_t curve, int32_t key, float value)
{
    if (!IsEditable(curve))
        return;
    MvAnimCurve& found = *GetCurve(curve);
    if (key < 0 || static_cast<uint32_t>(key) >= found.GetNumKeys())
        return;
    MvAnimKey copy = found.GetKey(static_cast<uint32_t>(key));
    copy.SetValue(value);
    found.ModifyKey(static_cast<uint32_t>(key), copy);
}

// ---- selection and pivot ----

template <typename Fn>
void MvAnimController::ForEachRecord(Fn fn)
{
    // Covers hidden and analysis-owned curves too; callbacks that must spare them test the curve
    // themselves.
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            if (MvKeyUserData* record = KeyRecord(curve.GetKey(k)))
                fn(c, curve, *record);
    }
}

void MvAnimController::ClearKeySelection()
{
    ForEachRecord([](uint32_t, const MvAnimCurve& curve, MvKeyUserData& record) {
        // Hidden curves keep their selection for when they are shown again, but the pivot flag
        // goes everywhere, which is what allows MarkPivotCleared afterwards.
        if (IsShown(curve))
            record.flags &= ~KF_Selected;
        record.flags &= ~KF_Pivot;
    });
    MarkPivotCleared();
}

void MvAnimController::MarkKeysInRect(float timeA, float timeB, float valueA, float valueB, bool toggle)
{
    if (!m_anim)
        return;
    // The corners may come in either order: times 2 and 1 give t0 = 1 and t1 = 2.
    const float t0 = timeA > timeB ? timeB : timeA;
    const float t1 = timeA > timeB ? timeA : timeB;
    const float v0 = valueA > valueB ? valueB : valueA;
    const float v1 = valueA > valueB ? valueA : valueB;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const MvAnimKey& key = curve.GetKey(k);
            MvKeyUserData* record = KeyRecord(key);
            // Both ends inclusive: a zero-width rectangle still catches keys
            // exactly on it.
            if (!record || (record->flags & KF_Excluded) || !(t0 <= key.GetTime() && key.GetTime() <= t1) ||
                !(v0 <= key.GetValue() && key.GetValue() <= v1))
                continue;
            record->flags = toggle ? (record->flags ^ KF_Selected) : (record->flags | KF_Selected);
        }
    }
    UpdatePivotKey();
}

void MvAnimController::SelectKeysInRect(float timeA, float timeB, float valueA, float valueB)
{
    MarkKeysInRect(timeA, timeB, valueA, valueB, false);
}

void MvAnimController::ToggleKeysInRect(float timeA, float timeB, float valueA, float valueB)
{
    MarkKeysInRect(timeA, timeB, valueA, valueB, true);
}

uint32_t MvAnimController::GetNumSelectedKeys() const
{
    uint32_t count = 0;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            count += HasFlag(curve.GetKey(k), KF_Selected) ? 1 : 0;
    }
    return count;
}

void MvAnimController::ClearPivotFlags()
{
    if (!m_anim)
        return;
    // With m_pivotKnown set, at most the cached record carries the flag, so clearing it is enough;
    // a null record then means no key does. Otherwise any key may carry it and each record is
    // visited.
    if (m_pivotKnown)
    {
        if (m_pivotRecord)
            m_pivotRecord->flags &= ~KF_Pivot;
    }
    else
        ForEachRecord([](uint32_t, const MvAnimCurve&, MvKeyUserData& record) { record.flags &= ~KF_Pivot; });
    MarkPivotCleared();
}

void MvAnimController::MarkPivotCleared()
{
    m_pivotKnown = true;
    m_pivotRecord = nullptr;
}

// Leaves m_pivotKnown alone, so ClearPivotFlags has to come first: it sets it and removes older
// flags. With -1 for curve or key nothing is marked.
void MvAnimController::MarkPivot(int32_t curve, int32_t key)
{
    if (MvKeyUserData* record = Record(curve, key))
    {
        record->flags |= KF_Pivot;
        m_pivotRecord = record;
    }
}

void MvAnimController::ForgetPivotRecord()
{
    m_pivotKnown = false;
    m_pivotRecord = nullptr;
}

// Keeps m_pivotKnown as it is: with the flag's only holder gone, null says that no key has it.
// Must run before the record is deleted.
void MvAnimController::DropPivotRecord(const MvKeyUserData* record)
{
    if (record && record == m_pivotRecord)
        m_pivotRecord = nullptr;
}

void MvAnimController::SetPivotKey(int32_t curve, int32_t key)
{
    ClearPivotFlags();
    MarkPivot(curve, key);
}

void MvAnimController::GetPivotKey(int32_t& curve, int32_t& key) const
{
    // Reads the flags instead of the cache, as the answer needs indices and the cache holds only a
    // record. The first flagged key in curve and key order wins; both outputs are -1 when none is
    // found.
    curve = key = -1;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& found = m_anim->GetAnimCurve(c);
        if (!IsShown(found) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < found.GetNumKeys(); ++k)
        {
            if (HasFlag(found.GetKey(k), KF_Pivot))
            {
                curve = static_cast<int32_t>(c);
                key = static_cast<int32_t>(k);
                return;
            }
        }
    }
}

// The pivot is the earliest selected key on a shown curve, and strict less-than keeps the first
// curve on a tie: times 1.5, 0.8 and 0.8 on curves 0, 2 and 3 pick curve 2.
void MvAnimController::UpdatePivotKey()
{
    m_pivotCurve = m_pivotKey = -1;
    ClearPivotFlags();
    float best = 0.0f;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve))
            continue;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const MvAnimKey& key = curve.GetKey(k);
            if (HasFlag(key, KF_Selected) && (m_pivotCurve < 0 || key.GetTime() < best))
            {
                best = key.GetTime();
                m_pivotCurve = static_cast<int32_t>(c);
                m_pivotKey = static_cast<int32_t>(k);
            }
        }
    }
    MarkPivot(m_pivotCurve, m_pivotKey);
}

void MvAnimController::FindPivotKey()
{
    // One rule for which key is the pivot: GetPivotKey's.
    GetPivotKey(m_pivotCurve, m_pivotKey);
}

// Returns the first eligible key in curve and key order, not the nearest, so with overlapping keys
// the lower curve index wins. The outputs are optional and stay untouched on a miss.
bool MvAnimController::HitTestKey(int32_t filter, float time, float value, float timeTolerance,
                                  float valueTolerance, int32_t* curve, int32_t* key) const
{
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& found = m_anim->GetAnimCurve(c);
        if (!IsShown(found) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < found.GetNumKeys(); ++k)
        {
            const MvAnimKey& candidate = found.GetKey(k);
            const uint32_t flags = Flags(candidate);
            const bool eligible = (filter & KHF_AnyKey) || ((filter & KHF_SelectedKeys) && (flags & KF_Selected)) ||
                                  ((filter & KHF_PivotKey) && (flags & KF_Pivot));
            if (!eligible || !(time - timeTolerance <= candidate.GetTime() && candidate.GetTime() <= time + timeTolerance) ||
                !(value - valueTolerance <= candidate.GetValue() && candidate.GetValue() <= value + valueTolerance))
                continue;
            if (curve)
                *curve = static_cast<int32_t>(c);
            if (key)
                *key = static_cast<int32_t>(k);
            return true;
        }
    }
    return false;
}

// Works on the positions last given to SetKeyHandles, for selected or pivot keys only. A hit moves
// the pivot to that key; where both handles lie within reach, the incoming one wins.
bool MvAnimController::HitTestTangentHandle(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t& handle)
{
    const auto hit = [&](const MvPoint& p) {
        // Widened to 64 bits because x - dx or x + dx could overflow int32_t near its ends.
        return int64_t{x} - dx <= p.x && p.x <= int64_t{x} + dx && int64_t{y} - dy <= p.y && p.y <= int64_t{y} + dy;
    };
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const MvKeyUserData* record = KeyRecord(curve.GetKey(k));
            if (!record || !(record->flags & (KF_Selected | KF_Pivot)))
                continue;
            const int32_t which = hit(record->inHandle) ? TH_In : hit(record->outHandle) ? TH_Out : 0;
            if (which == 0)
                continue;
            handle = which;
            m_pivotCurve = static_cast<int32_t>(c);
            m_pivotKey = static_cast<int32_t>(k);
            SetPivotKey(m_pivotCurve, m_pivotKey);
            return true;
        }
    }
    return false;
}

// ---- edits of the selection ----

void MvAnimController::GetTargetCurves(MvArray<int32_t>& curves) const
{
    // Curves with a selected key take precedence; without any, all shown curves not owned by the
    // analysis are used. The array must come in empty, because results are appended and a
    // non-empty one suppresses the fallback.
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            if (HasFlag(curve.GetKey(k), KF_Selected))
            {
                curves.PushBack(static_cast<int32_t>(c));
                break;
            }
        }
    }
    if (!curves.IsEmpty())
        return;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
        if (IsShown(m_anim->GetAnimCurve(c)) && !IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            curves.PushBack(static_cast<int32_t>(c));
}

bool MvAnimController::InsertKeyOnTargetCurves(float time, float value, float slopeIn, float slopeOut)
{
    if (!m_anim || !MvAnimKey::IsValidTime(time))
        return false;
    MvArray<int32_t> targets;
    // Has to precede ClearKeySelection, which would wipe the selection the choice rests on.
    GetTargetCurves(targets);
    if (targets.IsEmpty())
        return false;
    ClearKeySelection();
    for (int32_t curve : targets)
    {
        MvAnimKey key(time, value, slopeIn, slopeOut);
        auto* record = new MvKeyUserData;
        record->flags = KF_Selected | KF_TangentsLocked;
        key.SetUserData(record);
        if (GetCurve(curve)->InsertKey(key, true) == MvAnimCurve::kNoKey)
            delete record;
    }
    UpdatePivotKey();
    UpdateAnimBounds();
    // True says that there were target curves, even if a curve refused its key.
    return true;
}

bool MvAnimController::InsertKeyOnTargetCurves(float time)
{
    if (!m_anim || !MvAnimKey::IsValidTime(time))
        return false;
    MvArray<int32_t> targets;
    GetTargetCurves(targets);
    if (targets.IsEmpty())
        return false;
    ClearKeySelection();
    for (int32_t curve : targets)
    {
        MvAnimCurve& found = *GetCurve(curve);
        // Sampled before the insertion, so the new key lies on the curve as it is; each curve gets
        // its own value, unlike in the other overload.
        MvAnimKey key(time, found.Evaluate(time), 0.0f, 0.0f);
        auto* record = new MvKeyUserData;
        record->flags = KF_Selected | KF_TangentsLocked;
        key.SetUserData(record);
        if (found.InsertKey(key, true) == MvAnimCurve::kNoKey)
            delete record;
    }
    UpdatePivotKey();
    UpdateAnimBounds();
    return true;
}

void MvAnimController::MoveSelectedKeys(float deltaTime, float deltaValue, float slope)
{
    if (!m_anim || !std::isfinite(deltaTime) || !std::isfinite(deltaValue))
        return;
    // kMvUnsetValue as slope means leave the slopes alone; any other value goes to both sides.
    const bool setSlope = slope != kMvUnsetValue;
    MvArray<MvAnimKey> kept;
    MvArray<MvAnimKey> moved;
    MvArray<MvAnimKey> merged;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        kept.Clear();
        moved.Clear();
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            MvAnimKey key = curve.GetKey(k);
            if (!HasFlag(key, KF_Selected))
            {
                kept.PushBack(key);
                continue;
            }
            // A time pushed past the float range keeps the key where it was.
            if (!key.SetTime(key.GetTime() + deltaTime))
                key = curve.GetKey(k);
            key.SetValue(key.GetValue() + deltaValue);
            if (setSlope)
            {
                key.SetSlopeIn(slope);
                key.SetSlopeOut(slope);
            }
            moved.PushBack(key);
        }
        if (moved.IsEmpty())
            continue;
        // The moved keys in time order (stable), then merged after the kept
        // keys of equal time: the order inserting them one by one gives, in
        // linear time.
        MvAnimCurve scratch;
        for (const MvAnimKey& key : moved)
            scratch.InsertKey(key, false);
        merged.Clear();
        merged.Reserve(kept.Length() + moved.Length());
        uint32_t a = 0;
        uint32_t b = 0;
        while (a < kept.Length() || b < scratch.GetNumKeys())
        {
            // On equal times the kept key goes first: kept 0, 2, 3 and moved 1, 2 give 0, 1, 2
            // (kept), 2 (moved), 3.
            if (b >= scratch.GetNumKeys() ||
                (a < kept.Length() && kept[a].GetTime() <= scratch.GetKey(b).GetTime()))
                merged.PushBack(kept[a++]);
            else
                merged.PushBack(scratch.GetKey(b++));
        }
        // Each record keeps its address, so the cached pivot stays valid.
        ReplaceKeys(curve, merged);
    }
    UpdateAnimBounds();
}

void MvAnimController::ModifyPivotKey(float time, float value, float slopeIn, float slopeOut)
{
    int32_t curve = -1;
    int32_t key = -1;
    GetPivotKey(curve, key);
    MvAnimCurve* found = GetCurve(curve);
    if (!found || !MvAnimKey::IsValidTime(time))
        return;
    // A non-null curve means that GetPivotKey set both indices. The copy carries the record, so
    // the key remains the pivot after the change.
    MvAnimKey copy = found->GetKey(static_cast<uint32_t>(key));
    copy.SetTime(time);
    copy.SetValue(value);
    copy.SetSlopeIn(slopeIn);
    copy.SetSlopeOut(slopeOut);
    found->ModifyKey(static_cast<uint32_t>(key), copy);
    UpdateAnimBounds();
}

void MvAnimController::RemoveSelectedKeys()
{
    if (!m_anim)
        return;
    MvArray<MvAnimKey> kept;
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        kept.Clear();
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const MvAnimKey& key = curve.GetKey(k);
            if (HasFlag(key, KF_Selected))
            {
                // The record is dropped from the cache and freed here; its key is left out of
                // kept, so no pointer to it survives ReplaceKeys.
                DropPivotRecord(KeyRecord(key));
                delete KeyRecord(key);
            }
            else
                kept.PushBack(key);
        }
        // An equal count means nothing was selected, so the curve is not rebuilt.
        if (kept.Length() != curve.GetNumKeys())
            ReplaceKeys(curve, kept);
    }
    UpdateAnimBounds();
}

void MvAnimController::SetSelectedKeysTangentsLocked(bool locked)
{
    for (uint32_t c = 0; c < GetNumCurves(); ++c)
    {
        const MvAnimCurve& curve = m_anim->GetAnimCurve(c);
        if (!IsShown(curve) || IsCurveOwnedByAnalysis(static_cast<int32_t>(c)))
            continue;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
            if (HasFlag(curve.GetKey(k), KF_Selected))
                SetKeyTangentsLocked(static_cast<int32_t>(c), static_cast<int32_t>(k), locked);
    }
}

void MvAnimController::UpdateAnimBounds()
{
    if (!m_anim)
        return;
    // Bounds are found before the session is told, so that whoever reads them on the notice gets
    // the new ones.
    m_anim->FindBounds();
    MvSessionProxy::ActorInternalDataChanged(ADCF_AnimationBounds);
}

// ---- time and evaluation ----

void MvAnimController::SetCurrentTime(float time, bool clearSliders, bool evaluate)
{
    // Recorded even when IsValid fails. Sliders are cleared before the evaluation so that it does
    // not pick up their old values.
    m_currentTime = time;
    if (!IsValid())
        return;
    if (clearSliders)
        MvSessionProxy::ClearFaceGraphNodeSliderValues();
    // At the time given: read back from the session it was the same, twice.
    if (evaluate)
        EvaluateAt(time);
}

void MvAnimController::EvaluateAt(float time)
{
    // Remembered for GetCurveValue, which evaluates bare curves at this time to match the face
    // graph.
    m_evaluationTime = time;
    if (IsValid())
        MvSessionProxy::EvaluateFaceGraph(time);
}

void MvAnimController::EvaluateAtCurrentTime()
{
    // The session is handed no explicit time, so the one it holds is recorded here to keep
    // GetCurveValue in step.
    m_evaluationTime = MvSessionProxy::GetCurrentTimeValue();
    if (IsValid())
        MvSessionProxy::EvaluateFaceGraph(kMvUnsetValue);
}

float MvAnimController::EvaluateCurve(int32_t curve, float time) const
{
    const MvAnimCurve* found = GetCurve(curve);
    return found ? found->Evaluate(time) : 0.0f;
}

float MvAnimController::GetCurveValue(int32_t curve, int32_t node) const
{
    if (!IsValid())
        return 0.0f;
    // Without a node the curve itself is evaluated at the last evaluation time; with one, the
    // value comes from the face graph, where links and other influences count too.
    if (node == -1)
        return EvaluateCurve(curve, m_evaluationTime);
    float value = 0.0f;
    MvSessionProxy::GetFaceGraphNodeValueByIndex(node, value);
    return value;
}

MV_NAMESPACE_END
