/*
 * Holds one client-event callback and one payload callback for the whole process and passes each
 * notice on to the one that is set.
 */
#include "runtime/actor/MvEventSystem.h"

MV_NAMESPACE_BEGIN

namespace {

// Emptied at shut-down, so nothing is left to free after the allocator goes.
MvClientEventCallback g_clientEventCallback;
MvPayloadCallback g_payloadCallback;

}  // namespace

void MvEventSystemStartup() {}

void MvEventSystemShutdown()
{
    ClearClientEventCallback();
    ClearPayloadCallback();
}

void SetClientEventCallback(const MvClientEventCallback& callback)
{
    g_clientEventCallback = callback;
}

void SetPayloadCallback(const MvPayloadCallback& callback)
{
    g_payloadCallback = callback;
}

void ClearClientEventCallback()
{
    g_clientEventCallback = MvClientEventCallback();
}

void ClearPayloadCallback()
{
    g_payloadCallback = MvPayloadCallback();
}

void MvNotifyClientEvent(MvActorInstance* instance, const MvClientEventRecord* record, int32_t state)
{
    // Without a callback the notice is dropped silently. The notice is a temporary, so a callback
    // that needs it later must copy it, not keep the reference.
    if (g_clientEventCallback)
        g_clientEventCallback(MvClientEventNotice{instance, record, state});
}

void MvDeliverPayload(MvActorInstance* instance, const MvEvent& event)
{
    if (g_payloadCallback)
        g_payloadCallback(instance, event);
}

MV_NAMESPACE_END
