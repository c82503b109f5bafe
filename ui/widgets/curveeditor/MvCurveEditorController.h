#pragma once
// What the curve editor reads and changes of the selected animation: the
// animation controller's curves, keys and markers, as one interface so the
// editor's models run against a plain fake in tests. The widget uses
// MvCurveAnimControllerAdapter over the session's controller.
//
// Editable curves are shown and not owned by analysis; hit tests, the
// selection and moves see only those.

#include <cstdint>

#include "runtime/core/MvName.h"
#include "session/MvPoint.h"
#include "session/MvRgbaColour.h"

MV_NAMESPACE_BEGIN

class MvPhonWordList;

// FindKeyNear filter bits (the controller's own values).
enum MvCurveKeyFilter : int32_t
{
    CKF_AnyKey = 1,
    CKF_SelectedKeys = 2,
};

class MvCurveEditorController
{
public:
    virtual ~MvCurveEditorController() = default;

    virtual bool IsValid() const = 0;
    // The controlled animation's phoneme and word list; null without one.
    virtual const MvPhonWordList* GetPhonWordList() const = 0;
    virtual void GetAnimTimeRange(float& start, float& end) const = 0;

    // Curves.
    virtual uint32_t GetNumCurves() const = 0;
    virtual MvName GetCurveName(int32_t curve) const = 0;
    virtual bool IsCurveShown(int32_t curve) const = 0;
    virtual bool IsCurveOwnedByAnalysis(int32_t curve) const = 0;
    // Something besides the curve moves its face-graph node (links, events).
    virtual bool IsCurveDriven(int32_t curve) const = 0;
    virtual MvRgbaColour GetCurveColour(int32_t curve) const = 0;
    // The compiled face-graph node named like the curve, or -1; its range.
    virtual int32_t FindCurveNode(int32_t curve) const = 0;
    virtual float GetNodeMinimum(int32_t node) const = 0;
    virtual float GetNodeMaximum(int32_t node) const = 0;

    // Keys.
    virtual uint32_t GetNumKeys(int32_t curve) const = 0;
    virtual void GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn,
                        float& slopeOut) const = 0;
    virtual bool IsKeySelected(int32_t curve, int32_t key) const = 0;
    virtual bool IsKeyPivot(int32_t curve, int32_t key) const = 0;
    virtual bool AreKeyTangentsLocked(int32_t curve, int32_t key) const = 0;
    virtual void SetKeyHandlePositions(int32_t curve, int32_t key, const MvPoint& in, const MvPoint& out) = 0;
    // Selected keys of the editable curves.
    virtual uint32_t GetNumSelectedKeys() const = 0;
    // False, and both -1, without a pivot.
    virtual bool GetPivotKey(int32_t& curve, int32_t& key) const = 0;
    virtual void UpdatePivotKey() = 0;
    // The first key, curve by curve and key by key, within the spans.
    virtual bool FindKeyNear(int32_t filter, float time, float value, float timeSpan, float valueSpan,
                             int32_t& curve, int32_t& key) const = 0;
    // A selected or pivot key's handle within the pixel distance (1 in,
    // 2 out); that key becomes the pivot.
    virtual bool FindTangentHandleNear(int32_t x, int32_t y, int32_t distance, int32_t& handle) = 0;

    // Direct edits, no command (live feedback, lock and zero slopes).
    // An unset slope (-2147483648) leaves the slopes alone.
    virtual void MoveSelectedKeys(float deltaTime, float deltaValue, float slope) = 0;
    // A drag's live move: the selected keys as they stood at BeginKeyMove,
    // moved by the drag's whole offset (step upon step they would drift).
    // The line recording the move goes between HandOverKeyMove and
    // EndKeyMove, so that its undo puts back exactly the keys from before.
    virtual void BeginKeyMove() = 0;
    virtual void MoveKeysFromStart(float deltaTime, float deltaValue) = 0;
    virtual void HandOverKeyMove() = 0;
    virtual void EndKeyMove() = 0;
    virtual void SetPivotKeyValues(float time, float value, float slopeIn, float slopeOut) = 0;
    virtual void SetSelectedKeysTangentsLocked(bool locked) = 0;

    // Evaluation.
    virtual float EvaluateCurve(int32_t curve, float time) const = 0;
    // The value the curve's node has in the evaluated actor instance.
    virtual float GetDisplayedValue(int32_t curve, int32_t node) const = 0;
    virtual void SetEvaluationTime(float time) = 0;
    // Back to the session's current time.
    virtual void RestoreEvaluationTime() = 0;
};

MV_NAMESPACE_END
