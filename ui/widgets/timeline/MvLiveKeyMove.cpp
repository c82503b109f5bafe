#include "ui/widgets/timeline/MvLiveKeyMove.h"

#include "runtime/animation/MvRange.h"
#include "session/MvAnimController.h"

MV_NAMESPACE_BEGIN

void MvLiveKeyMove::Begin(const MvAnimController& controller)
{
    m_keys = MvKeyList();
    controller.ForEachSelectedKeyOfShownCurves([&](int32_t curve, int32_t key) {
        if (controller.IsCurveOwnedByAnalysis(curve))
            return;
        float time, value, in, out;
        controller.GetKey(curve, key, time, value, in, out);
        int32_t flags = KF_Selected;
        flags |= controller.IsKeyPivot(curve, key) ? static_cast<int32_t>(KF_Pivot) : 0;
        flags |= controller.AreKeyTangentsLocked(curve, key) ? static_cast<int32_t>(KF_TangentsLocked) : 0;
        flags |= controller.IsKeyExcluded(curve, key) ? static_cast<int32_t>(KF_Excluded) : 0;
        m_keys.curves.PushBack(curve);
        m_keys.times.PushBack(time);
        m_keys.values.PushBack(value);
        m_keys.slopesIn.PushBack(in);
        m_keys.slopesOut.PushBack(out);
        m_keys.flags.PushBack(flags);
    });
    m_held = true;
}

void MvLiveKeyMove::MoveBy(MvAnimController& controller, float deltaTime, float deltaValue) const
{
    if (!m_held)
        return;
    controller.RemoveSelectedKeys();
    for (uint32_t i = 0; i < m_keys.curves.Length(); ++i)
        controller.InsertKey(m_keys.curves[i], m_keys.times[i], m_keys.values[i], m_keys.slopesIn[i],
                             m_keys.slopesOut[i], static_cast<uint32_t>(m_keys.flags[i]), false);
    // No offset leaves the keys as they were, bit for bit (-0 + 0 is +0).
    if (deltaTime != 0.0f || deltaValue != 0.0f)
        controller.MoveSelectedKeys(deltaTime, deltaValue, kMvUnsetValue);
}

void MvLiveKeyMove::HandOver() const
{
    if (m_held)
        MvKeyCommand::HandOverKeysBeforeMove(m_keys);
}

void MvLiveKeyMove::End()
{
    MvKeyCommand::ForgetKeysBeforeMove();
    m_keys = MvKeyList();
    m_held = false;
}

MV_NAMESPACE_END
