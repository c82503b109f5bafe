#pragma once
// Event playback's process-wide state: the client-event and payload
// callbacks of actor instances.

#include <cstdint>

#include "runtime/core/MvFunctor.h"

MV_NAMESPACE_BEGIN

class MvActorInstance;
class MvEvent;
struct MvClientEventRecord;

// What the client-event callback is told: the instance, the record and the
// state (MvClientEventState).
struct MvClientEventNotice
{
    MvActorInstance* instance;
    const MvClientEventRecord* record;
    int32_t state;
};

using MvClientEventCallback = MvFunctor<void, const MvClientEventNotice&>;
using MvPayloadCallback = MvFunctor<void, MvActorInstance*, const MvEvent&>;

void MvEventSystemStartup();
void MvEventSystemShutdown();

// Stores a clone; an empty functor clears the callback.
void SetClientEventCallback(const MvClientEventCallback& callback);
void SetPayloadCallback(const MvPayloadCallback& callback);
void ClearClientEventCallback();
void ClearPayloadCallback();

void MvNotifyClientEvent(MvActorInstance* instance, const MvClientEventRecord* record, int32_t state);
void MvDeliverPayload(MvActorInstance* instance, const MvEvent& event);

MV_NAMESPACE_END
