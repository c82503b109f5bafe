/*
 * Lets code written against MvCurveEditorController work on the session's animation controller.
 * The adapter holds a borrowed pointer, which may be swapped, and the state of one live key move;
 * the overrides forward to the former and run drags through the latter. Callers can keep one
 * adapter for good and test IsValid() instead of handling a missing controller themselves.
 */
#pragma once
// The curve editor's controller interface over the session's animation
// controller (not owned; may be null, then nothing is valid).

#include "ui/widgets/curveeditor/MvCurveEditorController.h"
#include "ui/widgets/timeline/MvLiveKeyMove.h"

MV_NAMESPACE_BEGIN

class MvAnimController;

class MvCurveAnimControllerAdapter : public MvCurveEditorController
{
public:
    // The default argument allows an adapter with no controller yet; until SetController is called
    // its reads give neutral values and its edits do nothing.
    explicit MvCurveAnimControllerAdapter(MvAnimController* controller = nullptr) : m_controller(controller) {}
    // Replaces the pointer and nothing else: m_keyMove is not touched, so a swap belongs between
    // drags, not between BeginKeyMove and EndKeyMove.
    void SetController(MvAnimController* controller) { m_controller = controller; }
    MvAnimController* GetController() const { return m_controller; }

    // Needs both a pointer and the controller's own consent, so it can turn false while
    // GetController() still returns an object.
    bool IsValid() const override;
    const MvPhonWordList* GetPhonWordList() const override;
    void GetAnimTimeRange(float& start, float& end) const override;
    uint32_t GetNumCurves() const override;
    MvName GetCurveName(int32_t curve) const override;
    bool IsCurveShown(int32_t curve) const override;
    bool IsCurveOwnedByAnalysis(int32_t curve) const override;
    bool IsCurveDriven(int32_t curve) const override;
    MvRgbaColour GetCurveColour(int32_t curve) const override;
    int32_t FindCurveNode(int32_t curve) const override;
    float GetNodeMinimum(int32_t node) const override;
    float GetNodeMaximum(int32_t node) const override;
    uint32_t GetNumKeys(int32_t curve) const override;
    void GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn,
                float& slopeOut) const override;
    bool IsKeySelected(int32_t curve, int32_t key) const override;
    bool IsKeyPivot(int32_t curve, int32_t key) const override;
    bool AreKeyTangentsLocked(int32_t curve, int32_t key) const override;
    void SetKeyHandlePositions(int32_t curve, int32_t key, const MvPoint& in, const MvPoint& out) override;
    uint32_t GetNumSelectedKeys() const override;
    bool GetPivotKey(int32_t& curve, int32_t& key) const override;
    void UpdatePivotKey() override;
    bool FindKeyNear(int32_t filter, float time, float value, float timeSpan, float valueSpan, int32_t& curve,
                     int32_t& key) const override;
    // Not const, unlike FindKeyNear, because a hit changes the pivot key.
    bool FindTangentHandleNear(int32_t x, int32_t y, int32_t distance, int32_t& handle) override;
    void MoveSelectedKeys(float deltaTime, float deltaValue, float slope) override;
    void BeginKeyMove() override;
    void MoveKeysFromStart(float deltaTime, float deltaValue) override;
    void HandOverKeyMove() override;
    void EndKeyMove() override;
    void SetPivotKeyValues(float time, float value, float slopeIn, float slopeOut) override;
    void SetSelectedKeysTangentsLocked(bool locked) override;
    float EvaluateCurve(int32_t curve, float time) const override;
    float GetDisplayedValue(int32_t curve, int32_t node) const override;
    void SetEvaluationTime(float time) override;
    void RestoreEvaluationTime() override;

private:
    // Never deleted here. Whoever owns the controller has to clear or replace this pointer before
    // destroying it.
    MvAnimController* m_controller;
    // Lives as long as the adapter because a drag spans many separate mouse events.
    MvLiveKeyMove m_keyMove;
};

MV_NAMESPACE_END
