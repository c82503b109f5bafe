#pragma once
// The edit controller over the selected animation: the editor's markers on
// its curves (shown) and keys (selected, pivot, tangents locked, excluded,
// handle positions), key queries by index, insertion, removal, moves,
// rectangle selection, hit tests and the animation's time bounds after key
// edits. Curves the analysis owns are read-only to every edit.
//
// Every curve and key index is checked: -1 and any index outside the curve
// or key counts make an operation do nothing or answer its neutral value.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvRgbaColour.h"
#include "session/MvKeyUserData.h"
#include "session/MvPoint.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimCurve;
class MvFaceGraph;

// HitTestKey filter bits.
enum MvKeyHitFilter : int32_t
{
    KHF_AnyKey = 1,
    KHF_SelectedKeys = 2,
    KHF_PivotKey = 4
};

// HitTestTangentHandle's answer.
enum MvTangentHandle : int32_t
{
    TH_In = 1,
    TH_Out = 2
};

class MvAnimController
{
public:
    MvAnimController() = default;
    MvAnimController(const MvAnimController&) = delete;
    MvAnimController& operator=(const MvAnimController&) = delete;
    ~MvAnimController();

    // Attachment.
    void SetAnim(MvAnim* anim);
    MvAnim* GetAnim() const { return m_anim; }
    void SetFaceGraph(MvFaceGraph* graph) { m_faceGraph = graph; }
    void AttachEditorMarkers();
    void ReleaseEditorMarkers();
    void ReleaseKeyMarkers(int32_t curve);
    bool IsValid() const { return m_anim && m_faceGraph; }

    // Curves.
    uint32_t GetNumCurves() const;
    MvAnimCurve* GetCurve(int32_t curve) const;
    MvName GetCurveName(int32_t curve) const;
    int32_t FindCurve(const MvName& name) const;
    bool IsCurveShown(int32_t curve) const;
    bool IsCurveShown(const MvName& name) const;
    void SetCurveShown(int32_t curve, bool shown);
    void SetCurveShown(const MvName& name, bool shown);
    MvRgbaColour GetCurveColour(int32_t curve) const;
    MvRgbaColour GetCurveColour(const MvName& name) const;
    void SetCurveColour(int32_t curve, const MvRgbaColour& colour);
    void SetCurveColour(const MvName& name, const MvRgbaColour& colour);
    bool IsCurveOwnedByAnalysis(int32_t curve) const;
    bool HasOtherInfluences(int32_t curve) const;
    void GetAnimTimeRange(float& start, float& end) const;
    int32_t GetCurveNodeIndex(int32_t curve) const;
    float GetNodeMin(int32_t node) const;
    float GetNodeMax(int32_t node) const;

    // Keys.
    uint32_t GetNumKeys(int32_t curve) const;
    void GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn, float& slopeOut) const;
    float GetKeyTime(int32_t curve, int32_t key) const;
    int32_t FindKey(int32_t curve, float time) const;
    bool IsKeySelected(int32_t curve, int32_t key) const;
    bool IsKeyPivot(int32_t curve, int32_t key) const;
    bool AreKeyTangentsLocked(int32_t curve, int32_t key) const;
    bool IsKeyExcluded(int32_t curve, int32_t key) const;
    void SetKeySelected(int32_t curve, int32_t key, bool selected);
    void SetKeyTangentsLocked(int32_t curve, int32_t key, bool locked);
    void GetKeyHandles(int32_t curve, int32_t key, MvPoint& in, MvPoint& out) const;
    void SetKeyHandles(int32_t curve, int32_t key, const MvPoint& in, const MvPoint& out);
    // The new key's index, or -1 (not valid, bad curve, owned by analysis,
    // a time that is not a finite number).
    int32_t InsertKey(int32_t curve, float time, float value, float slopeIn, float slopeOut, uint32_t flags,
                      bool autoSlope);
    void RemoveKey(int32_t curve, int32_t key);
    void SetKeyValue(int32_t curve, int32_t key, float value);

    // Calls visit(curve, key) for every selected key of the shown curves,
    // curves in index order and keys in time order.
    template <typename Visit>
    void ForEachSelectedKeyOfShownCurves(Visit visit) const
    {
        for (uint32_t c = 0; c < GetNumCurves(); ++c)
        {
            const int32_t curve = static_cast<int32_t>(c);
            if (!IsCurveShown(curve))
                continue;
            for (uint32_t k = 0; k < GetNumKeys(curve); ++k)
                if (IsKeySelected(curve, static_cast<int32_t>(k)))
                    visit(curve, static_cast<int32_t>(k));
        }
    }

    // Selection and pivot.
    void ClearKeySelection();
    void SelectKeysInRect(float timeA, float timeB, float valueA, float valueB);
    void ToggleKeysInRect(float timeA, float timeB, float valueA, float valueB);
    uint32_t GetNumSelectedKeys() const;
    void SetPivotKey(int32_t curve, int32_t key);
    void GetPivotKey(int32_t& curve, int32_t& key) const;
    void UpdatePivotKey();
    void FindPivotKey();
    int32_t GetPivotCurveIndex() const { return m_pivotCurve; }
    int32_t GetPivotKeyIndex() const { return m_pivotKey; }
    void ClearPivotFlags();
    // Either output may be null.
    bool HitTestKey(int32_t filter, float time, float value, float timeTolerance, float valueTolerance,
                    int32_t* curve, int32_t* key) const;
    bool HitTestTangentHandle(int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t& handle);

    // Edits of the selection.
    void GetTargetCurves(MvArray<int32_t>& curves) const;
    bool InsertKeyOnTargetCurves(float time, float value, float slopeIn, float slopeOut);
    bool InsertKeyOnTargetCurves(float time);
    // An unset slope (-2147483648) leaves the slopes alone. Deltas that are
    // not finite numbers move nothing.
    void MoveSelectedKeys(float deltaTime, float deltaValue, float slope);
    void ModifyPivotKey(float time, float value, float slopeIn, float slopeOut);
    void RemoveSelectedKeys();
    void SetSelectedKeysTangentsLocked(bool locked);
    void UpdateAnimBounds();

    // Time and evaluation.
    void SetCurrentTime(float time, bool clearSliders, bool evaluate);
    float GetCurrentTime() const { return m_currentTime; }
    void EvaluateAt(float time);
    void EvaluateAtCurrentTime();
    float EvaluateCurve(int32_t curve, float time) const;
    float GetCurveValue(int32_t curve, int32_t node) const;

private:
    void ForgetPivotRecord();
    void DropPivotRecord(const MvKeyUserData* record);
    // After every pivot flag was cleared: no record carries one.
    void MarkPivotCleared();
    // Flags the key as the pivot and remembers its record (nothing for -1).
    void MarkPivot(int32_t curve, int32_t key);
    MvKeyUserData* Record(int32_t curve, int32_t key) const;
    bool IsEditable(int32_t curve) const;
    void MarkKeysInRect(float timeA, float timeB, float valueA, float valueB, bool toggle);
    template <typename Fn>
    void ForEachRecord(Fn fn);

    MvAnim* m_anim = nullptr;
    MvFaceGraph* m_faceGraph = nullptr;
    int32_t m_pivotCurve = -1;
    // While known, no key record but m_pivotRecord (which may be null)
    // carries the pivot flag, so moving the pivot need not visit every key.
    bool m_pivotKnown = false;
    MvKeyUserData* m_pivotRecord = nullptr;
    int32_t m_pivotKey = -1;
    float m_currentTime = 0.0f;
    float m_evaluationTime = 0.0f;
};

MV_NAMESPACE_END
