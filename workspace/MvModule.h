#pragma once
// A background service of the studio without a window: it listens to the
// message translator's signals and keeps derived state or issues warnings.
// The module manager owns every module; clients find one by its id.

#include <cstdint>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

MV_NAMESPACE_BEGIN

// The ids clients look modules up by; every other module has kMvNoModuleId.
inline constexpr int32_t kMvNoModuleId = -1;
inline constexpr int32_t kMvAnimationFilterModuleId = 0;
inline constexpr int32_t kMvSDKEvaluationModuleId = 1;

class MvModule
{
public:
    // Registers with the manager, which must exist.
    explicit MvModule(int32_t id);
    MvModule(const MvModule&) = delete;
    MvModule& operator=(const MvModule&) = delete;
    // Tells the manager, which drops its entry.
    virtual ~MvModule();

    int32_t GetId() const { return m_id; }

    boost::signals2::signal<void(MvModule*)> Destroyed;

protected:
    // The connection rule: nothing while no translator exists (it has been
    // destroyed); otherwise the slot's previous connection goes first, so a
    // repeated connection never doubles. The slot disconnects when the
    // module is destroyed.
    template <typename Signal, typename Handler>
    static void Connect(boost::signals2::scoped_connection& slot, Signal MvWidgetMessageTranslator::*signal,
                        Handler handler)
    {
        MvWidgetMessageTranslator* translator =
            MvWidgetMessageTranslator::IsDestroyed() && !MvWidgetMessageTranslator::Get()
                ? nullptr
                : MvWidgetMessageTranslator::Get();
        if (!translator)
            return;
        slot.disconnect();
        slot = (translator->*signal).connect(handler);
    }

private:
    int32_t m_id;
};

MV_NAMESPACE_END
