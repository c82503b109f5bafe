#pragma once
// The notification interface of the session: what the session broadcasts
// and what every receiver of its broadcasts implements. The session itself
// implements it (its handlers log, remember the selection and act, then
// pass the call on), and so does whatever forwards to the views (the widget
// mediator of the UI); the session never knows the views themselves.
//
// Every notification takes its sender first: the receiver that originated
// it, null for the session, commands and scripts, or one of the fixed
// sender values below, which are never receivers. Forwarders skip the
// sender. Every default does nothing.

#include <cstdint>

#include "runtime/animation/MvPreviewAnimationSettings.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "session/MvActorDataChangedFlag.h"
#include "session/MvAnalysisPrefetch.h"
#include "session/MvCreateAnimResult.h"
#include "session/MvFaceGraphNodePosition.h"
#include "session/MvLanguageInfo.h"
#include "session/MvPreviewRecords.h"
#include "session/MvSessionNotificationList.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvFaceGraphNode;
class MvPhonWordList;
class MvPhonemeMap;
class MvSessionNotifications;

using MvNotificationSender = MvSessionNotifications*;

// Sender values that are no receiver: they skip nobody and show in the log.
inline MvNotificationSender MvFixedSender(uintptr_t value)
{
    return reinterpret_cast<MvNotificationSender>(value);
}
inline constexpr uintptr_t kMvSenderRestoreAfterLoad = 0x10ADAC7A;
inline constexpr uintptr_t kMvSenderGetFaceGraphSettings = 0xAE0D5AFE;
inline constexpr uintptr_t kMvSenderSetFaceGraphSettings = 0xAE0D10AD;

// The defaults use no argument.
template <typename... Args>
inline void MvIgnoreNotificationArgs(const Args&...)
{
}

class MvSessionNotifications
{
public:
    virtual ~MvSessionNotifications() = default;

#define MV_DECLARE_NOTIFICATION(Name, Params, Args) \
    virtual void On##Name Params { MvIgnoreNotificationArgs Args; }
    MV_SESSION_NOTIFICATIONS(MV_DECLARE_NOTIFICATION)
#undef MV_DECLARE_NOTIFICATION
};

MV_NAMESPACE_END
