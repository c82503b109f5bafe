/*
 * Passes the curve editor's reads and edits on to the session's animation controller and answers
 * with neutral values when there is none. Reads of a single curve or key check just the pointer,
 * while hit tests, the pivot lookup, the selection count and key moves go through IsValid(). A
 * live move runs through BeginKeyMove, MoveKeysFromStart, HandOverKeyMove and EndKeyMove, with
 * m_keyMove carrying its state from one call to the next.
 */
#include "ui/widgets/curveeditor/MvCurveAnimControllerAdapter.h"

#include <cfloat>

#include "runtime/animation/MvAnim.h"
#include "session/MvAnimController.h"

MV_NAMESPACE_BEGIN

bool MvCurveAnimControllerAdapter::IsValid() const { return m_controller && m_controller->IsValid(); }

const MvPhonWordList* MvCurveAnimControllerAdapter::GetPhonWordList() const
{
    // Null has two causes here: no controller, or a controller without an animation. The address
    // handed out is borrowed from the animation, so the caller must not delete it.
    const MvAnim* anim = m_controller ? m_controller->GetAnim() : nullptr;
    return anim ? &anim->GetPhonWordList() : nullptr;
}

void MvCurveAnimControllerAdapter::GetAnimTimeRange(float& start, float& end) const
{
    // Cleared first so that the caller's variables hold an empty range, not leftovers, when there
    // is no controller.
    start = end = 0.0f;
    if (m_controller)
        m_controller->GetAnimTimeRange(start, end);
}

// Zero for a controller that is set but not valid, so a loop over the curves does not run at all.
uint32_t MvCurveAnimControllerAdapter::GetNumCurves() const { return IsValid() ? m_controller->GetNumCurves() : 0; }

MvName MvCurveAnimControllerAdapter::GetCurveName(int32_t curve) const
{
    return m_controller ? m_controller->GetCurveName(curve) : MvName();
}

bool MvCurveAnimControllerAdapter::IsCurveShown(int32_t curve) const
{
    return m_controller && m_controller->IsCurveShown(curve);
}

bool MvCurveAnimControllerAdapter::IsCurveOwnedByAnalysis(int32_t curve) const
{
    return m_controller && m_controller->IsCurveOwnedByAnalysis(curve);
}

bool MvCurveAnimControllerAdapter::IsCurveDriven(int32_t curve) const
{
    return m_controller && m_controller->HasOtherInfluences(curve);
}

MvRgbaColour MvCurveAnimControllerAdapter::GetCurveColour(int32_t curve) const
{
    return m_controller ? m_controller->GetCurveColour(curve) : MvRgbaColour();
}

// The -1 may go straight into GetNodeMinimum and GetNodeMaximum, which take a negative node as
// unlimited: for such a curve they give -FLT_MAX and FLT_MAX.
int32_t MvCurveAnimControllerAdapter::FindCurveNode(int32_t curve) const
{
    return m_controller ? m_controller->GetCurveNodeIndex(curve) : -1;
}

// A curve that drives no node has no range to leave.
float MvCurveAnimControllerAdapter::GetNodeMinimum(int32_t node) const
{
    // The lowest float is -FLT_MAX; FLT_MIN would be the smallest positive normal number and would
    // cut off zero and everything negative.
    return m_controller && node >= 0 ? m_controller->GetNodeMin(node) : -FLT_MAX;
}

float MvCurveAnimControllerAdapter::GetNodeMaximum(int32_t node) const
{
    // Together with the minimum this spans every finite float, so a value tested against both
    // limits is never out of range.
    return m_controller && node >= 0 ? m_controller->GetNodeMax(node) : FLT_MAX;
}

uint32_t MvCurveAnimControllerAdapter::GetNumKeys(int32_t curve) const
{
    return m_controller ? m_controller->GetNumKeys(curve) : 0;
}

void MvCurveAnimControllerAdapter::GetKey(int32_t curve, int32_t key, float& time, float& value, float& slopeIn,
                                          float& slopeOut) const
{
    // Without a controller the caller sees a flat key at the origin instead of uninitialised
    // numbers.
    time = value = slopeIn = slopeOut = 0.0f;
    if (m_controller)
        m_controller->GetKey(curve, key, time, value, slopeIn, slopeOut);
}

bool MvCurveAnimControllerAdapter::IsKeySelected(int32_t curve, int32_t key) const
{
    return m_controller && m_controller->IsKeySelected(curve, key);
}

bool MvCurveAnimControllerAdapter::IsKeyPivot(int32_t curve, int32_t key) const
{
    return m_controller && m_controller->IsKeyPivot(curve, key);
}

bool MvCurveAnimControllerAdapter::AreKeyTangentsLocked(int32_t curve, int32_t key) const
{
    return m_controller && m_controller->AreKeyTangentsLocked(curve, key);
}

void MvCurveAnimControllerAdapter::SetKeyHandlePositions(int32_t curve, int32_t key, const MvPoint& in,
                                                         const MvPoint& out)
{
    if (m_controller)
        m_controller->SetKeyHandles(curve, key, in, out);
}

uint32_t MvCurveAnimControllerAdapter::GetNumSelectedKeys() const
{
    // Goes through IsValid() like the moves do, so a caller that asks for the count first sees no
    // selection when a move would do nothing.
    return IsValid() ? m_controller->GetNumSelectedKeys() : 0;
}

bool MvCurveAnimControllerAdapter::GetPivotKey(int32_t& curve, int32_t& key) const
{
    // Set before the validity check, so both indices are -1 on the early return as well.
    curve = key = -1;
    if (!IsValid())
        return false;
    m_controller->GetPivotKey(curve, key);
    // The controller's answer is read from the indices: a pair with either one negative counts as
    // no pivot.
    return curve >= 0 && key >= 0;
}

void MvCurveAnimControllerAdapter::UpdatePivotKey()
{
    if (IsValid())
        m_controller->UpdatePivotKey();
}

bool MvCurveAnimControllerAdapter::FindKeyNear(int32_t filter, float time, float value, float timeSpan,
                                               float valueSpan, int32_t& curve, int32_t& key) const
{
    // Keeps the indices from looking like a hit when the controller is not valid and the hit test
    // is skipped.
    curve = key = -1;
    // Translates the filter bit by bit, so the two enums are tied by meaning and not by value.
    // CKF_SelectedKeys (2) fails the first test and passes the second, giving KHF_SelectedKeys; a
    // bit unknown here is dropped.
    const int32_t controllerFilter = (filter & CKF_AnyKey ? KHF_AnyKey : 0) | (filter & CKF_SelectedKeys ? KHF_SelectedKeys : 0);
    return IsValid() && m_controller->HitTestKey(controllerFilter, time, value, timeSpan, valueSpan, &curve, &key);
}

bool MvCurveAnimControllerAdapter::FindTangentHandleNear(int32_t x, int32_t y, int32_t distance, int32_t& handle)
{
    // The one distance serves as both the horizontal and the vertical tolerance. When nothing is
    // valid, handle is left as the caller set it.
    return IsValid() && m_controller->HitTestTangentHandle(x, y, distance, distance, handle);
}

void MvCurveAnimControllerAdapter::MoveSelectedKeys(float deltaTime, float deltaValue, float slope)
{
    if (IsValid())
        m_controller->MoveSelectedKeys(deltaTime, deltaValue, slope);
}

void MvCurveAnimControllerAdapter::BeginKeyMove()
{
    // Starts the state that MoveKeysFromStart builds on, so it has to come before the first offset
    // of a drag.
    if (IsValid())
        m_keyMove.Begin(*m_controller);
}

void MvCurveAnimControllerAdapter::MoveKeysFromStart(float deltaTime, float deltaValue)
{
    // The offset is the whole distance since BeginKeyMove, not the step since the last call.
    if (IsValid())
        m_keyMove.MoveBy(*m_controller, deltaTime, deltaValue);
}

// Neither this nor EndKeyMove checks IsValid() or needs the controller passed in, so a begun move
// can still be closed after the controller has stopped being valid.
void MvCurveAnimControllerAdapter::HandOverKeyMove() { m_keyMove.HandOver(); }

void MvCurveAnimControllerAdapter::EndKeyMove() { m_keyMove.End(); }

void MvCurveAnimControllerAdapter::SetPivotKeyValues(float time, float value, float slopeIn, float slopeOut)
{
    if (IsValid())
        m_controller->ModifyPivotKey(time, value, slopeIn, slopeOut);
}

void MvCurveAnimControllerAdapter::SetSelectedKeysTangentsLocked(bool locked)
{
    if (IsValid())
        m_controller->SetSelectedKeysTangentsLocked(locked);
}

float MvCurveAnimControllerAdapter::EvaluateCurve(int32_t curve, float time) const
{
    return m_controller ? m_controller->EvaluateCurve(curve, time) : 0.0f;
}

float MvCurveAnimControllerAdapter::GetDisplayedValue(int32_t curve, int32_t node) const
{
    return m_controller ? m_controller->GetCurveValue(curve, node) : 0.0f;
}

void MvCurveAnimControllerAdapter::SetEvaluationTime(float time)
{
    // Moves the evaluation away from the session's time. A caller that samples GetDisplayedValue
    // at other times finishes with RestoreEvaluationTime to bring it back.
    if (m_controller)
        m_controller->EvaluateAt(time);
}

void MvCurveAnimControllerAdapter::RestoreEvaluationTime()
{
    if (m_controller)
        m_controller->EvaluateAtCurrentTime();
}

MV_NAMESPACE_END
