/*
 * Replays a drag from its starting keys: Begin copies the selection, MoveBy puts that copy back
 * and shifts it by the total offset, HandOver passes it to the key command and End drops it.
 * MoveBy and HandOver do nothing outside Begin and End.
 */
#include "ui/widgets/timeline/MvLiveKeyMove.h"

#include "runtime/animation/MvRange.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxyKeySelection.h"

MV_NAMESPACE_BEGIN

void MvLiveKeyMove::Begin(const MvAnimController& controller)
{
    MvSessionProxy::ListSelectedKeys(controller, m_keys.curves, m_keys.times, m_keys.values, m_keys.slopesIn,
                                     m_keys.slopesOut, m_keys.flags);
    m_held = true;
}

void MvLiveKeyMove::MoveBy(MvAnimController& controller, float deltaTime, float deltaValue) const
{
    if (!m_held)
        return;
    // The keys the previous MoveBy left must go before the held ones return, or both sets would
    // stand in the curves.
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
